# Solution of "Overhead crane": step action slot (action 0-7 skill, 8 nuke)
# source 964701b8296de037
# won at step 2661 with 145 seconds left; ends at step 2744 with 140 seconds left; narrowest action window 75 steps; trials won 20 and 20 of 20
105 0 0
141 0 2
167 0 3
176 0 1
190 0 4
210 0 5
282 0 7
300 0 6
338 0 8
350 0 10
367 0 9
369 0 11
452 0 12
458 0 14
481 0 13
489 0 15
530 0 17
544 0 18
548 0 16
589 0 19
614 0 20
627 6 0
1300 7 0
1320 2 1
