# Solution of "False peak": step action slot (action 0-7 skill, 8 nuke)
# source 8d41544a32385fca
# won at step 2142 with 116 seconds left; ends at step 2227 with 111 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
82 1 0
110 1 1
160 1 2
163 1 3
216 1 4
231 1 5
305 1 6
325 1 7
342 1 8
378 1 9
395 1 10
435 1 11
471 1 12
556 1 13
568 4 0
572 1 14
576 1 15
636 1 16
645 1 17
691 1 18
732 1 19
757 1 20
820 1 21
1048 7 0
1728 2 1
