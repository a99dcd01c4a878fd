# Solution of "Rimrock": step action slot (action 0-7 skill, 8 nuke)
# source 6993b6d766b3d733
# won at step 1987 with 125 seconds left; ends at step 2082 with 119 seconds left; narrowest action window 70 steps; trials won 20 and 20 of 20
83 1 0
119 1 1
131 1 2
151 1 3
187 1 4
251 1 5
293 1 6
314 1 7
336 1 8
383 1 9
438 1 10
459 1 11
505 1 13
510 1 12
564 1 14
582 1 15
618 1 16
669 1 17
687 1 18
778 7 0
1167 2 1
