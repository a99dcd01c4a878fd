# Solution of "Climbing roots": step action slot (action 0-7 skill, 8 nuke)
# source 893b862356e4b6ac
# won at step 2374 with 102 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
77 0 0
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
726 7 0
1145 5 0
