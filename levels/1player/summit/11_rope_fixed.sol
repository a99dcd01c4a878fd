# Solution of "Rope fixed": step action slot (action 0-7 skill, 8 nuke)
# source 765181fe40b42803
# won at step 1846 with 133 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
56 0 0
83 0 1
102 0 2
116 0 3
165 0 4
194 0 5
212 0 7
234 0 6
271 0 8
278 0 9
289 0 10
331 0 11
345 0 13
354 0 12
401 0 15
408 0 14
421 0 16
433 0 17
492 0 18
500 0 19
514 0 20
543 4 0
904 4 0
1112 2 1
