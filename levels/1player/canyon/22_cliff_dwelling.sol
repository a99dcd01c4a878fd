# Solution of "Cliff dwelling": step action slot (action 0-7 skill, 8 nuke)
# source b51e5d4b12222680
# won at step 1001 with 303 seconds left; ends at step 2471 with 216 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
71 0 0
109 0 1
147 0 2
185 0 3
223 0 4
261 0 5
299 0 6
337 0 7
375 0 8
413 0 9
451 0 10
489 0 11
527 0 12
2103 8 0
