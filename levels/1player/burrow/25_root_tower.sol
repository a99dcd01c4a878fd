# Solution of "Root tower": step action slot (action 0-7 skill, 8 nuke)
# source 51fb2644e9bb722d
# won at step 1125 with 235 seconds left; ends at step 2599 with 149 seconds left; narrowest action window 85 steps; trials won 20 and 20 of 20
74 1 0
106 1 1
138 1 2
170 1 3
202 1 4
285 0 0
317 0 1
349 0 2
381 0 3
413 0 4
2227 8 0
