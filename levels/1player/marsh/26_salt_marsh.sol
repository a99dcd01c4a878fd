# Solution of "Salt marsh": step action slot (action 0-7 skill, 8 nuke)
# source 45445638510d6ae5
# won at step 2344 with 104 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
74 1 0
93 1 1
153 1 2
194 1 4
199 1 3
251 1 5
256 1 6
341 1 7
379 1 8
407 1 9
452 1 11
459 1 10
472 1 12
553 1 13
572 1 14
605 1 15
610 4 0
642 1 17
669 1 16
727 1 18
733 1 19
782 1 20
1060 6 0
1683 5 0
