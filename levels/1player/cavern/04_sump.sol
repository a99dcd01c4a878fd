# Solution of "Sump": step action slot (action 0-7 skill, 8 nuke)
# source f0b9f7b5c945ff9b
# won at step 2951 with 128 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
77 1 0
92 1 1
127 1 2
162 1 3
197 1 4
232 1 5
267 1 6
302 1 7
337 1 8
372 1 9
407 1 10
442 1 11
477 1 12
512 1 13
547 1 14
553 4 0
582 1 15
617 1 16
652 1 17
687 1 18
722 1 19
757 1 20
792 1 21
1037 6 0
1651 5 0
