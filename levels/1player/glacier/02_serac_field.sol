# Solution of "Serac field": step action slot (action 0-7 skill, 8 nuke)
# source 2bccdcd071629323
# won at step 2669 with 145 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
57 0 0
92 0 1
127 0 2
162 0 3
197 0 4
232 0 5
267 0 6
302 0 7
337 0 8
372 0 9
407 0 10
442 0 11
477 0 12
512 0 13
547 0 14
582 0 15
695 6 0
1365 5 0
