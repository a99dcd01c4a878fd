# Solution of "Esker": step action slot (action 0-7 skill, 8 nuke)
# source 6cde5fbba1a03ffd
# won at step 2778 with 138 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
92 0 0
127 0 1
162 0 2
197 0 3
232 0 4
267 0 5
302 0 6
337 0 7
372 0 8
407 0 9
442 0 10
477 0 11
512 0 12
548 0 13
567 7 0
582 0 14
617 0 15
652 0 16
687 0 17
878 2 1
1176 5 0
