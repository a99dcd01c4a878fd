# Solution of "Marker stone": step action slot (action 0-7 skill, 8 nuke)
# source d619108e81f8a7c0
# won at step 1923 with 188 seconds left; ends at step 2662 with 145 seconds left; narrowest action window 85 steps; trials won 20 and 20 of 20
80 0 0
109 0 1
173 0 2
212 0 3
236 0 4
256 0 5
289 0 6
304 0 7
344 0 8
398 0 9
428 0 10
462 0 11
511 0 12
533 0 13
574 0 14
732 6 0
1452 7 0
2293 8 0
