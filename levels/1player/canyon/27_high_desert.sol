# Solution of "High desert": step action slot (action 0-7 skill, 8 nuke)
# source fc9948b530c97f23
# won at step 2419 with 219 seconds left; ends at step 2444 with 218 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
71 1 0
109 1 1
147 1 2
185 1 3
223 1 4
261 1 5
299 1 6
337 1 7
375 1 8
413 1 9
451 1 10
489 1 11
527 1 12
1014 5 0
1464 4 0
