# Solution of "Cinder steps": step action slot (action 0-7 skill, 8 nuke)
# source 9f427ca1f22a9a0e
# won at step 3161 with 296 seconds left; ends at step 3186 with 294 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
71 1 0
73 1 1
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
1178 4 0
1401 4 0
1630 4 0
