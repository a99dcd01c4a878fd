# Solution of "Dry falls": step action slot (action 0-7 skill, 8 nuke)
# source 397e7613358e7869
# won at step 1108 with 296 seconds left; ends at step 1133 with 295 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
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
