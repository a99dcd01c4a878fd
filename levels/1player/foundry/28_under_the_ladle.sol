# Solution of "Under the ladle": step action slot (action 0-7 skill, 8 nuke)
# source 52909894b06db096
# won at step 1270 with 227 seconds left; ends at step 2741 with 140 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
71 1 0
73 0 1
147 1 2
185 0 3
223 1 4
261 0 5
582 7 0
2372 8 0
