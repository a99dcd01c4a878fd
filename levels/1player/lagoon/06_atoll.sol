# Solution of "Atoll": step action slot (action 0-7 skill, 8 nuke)
# source 2b519ba641f0bf82
# won at step 2122 with 117 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
78 0 0
113 0 1
148 0 2
183 0 3
218 0 4
253 0 5
288 0 6
323 0 7
358 0 8
393 0 9
428 0 10
463 0 11
498 0 12
506 4 0
533 0 13
568 0 14
603 0 15
638 0 16
673 0 17
708 0 18
743 0 19
778 0 20
968 6 0
1540 5 0
