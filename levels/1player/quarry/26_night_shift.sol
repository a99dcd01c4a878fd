# Solution of "Night shift": step action slot (action 0-7 skill, 8 nuke)
# source 310672a5cbd311cd
# won at step 2622 with 147 seconds left; ends at step 2694 with 143 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
81 1 0
93 1 1
136 1 2
216 1 3
220 1 4
295 1 5
300 1 6
311 1 7
334 1 8
375 1 9
470 1 10
477 1 12
497 1 11
544 1 13
545 1 14
603 5 0
609 1 15
627 1 16
1096 7 0
1488 6 0
