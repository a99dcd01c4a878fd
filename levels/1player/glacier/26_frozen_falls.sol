# Solution of "Frozen falls": step action slot (action 0-7 skill, 8 nuke)
# source effbcb3af6892753
# won at step 2434 with 158 seconds left; ends at step 2521 with 153 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
80 1 1
83 1 0
134 1 2
163 1 3
212 1 4
229 1 5
315 1 6
354 1 7
370 1 9
380 1 8
415 1 10
468 1 12
481 1 11
553 1 13
560 1 14
596 6 0
621 1 16
627 1 15
664 1 17
733 1 18
1202 7 0
1492 5 0
