# Solution of "Smelter": step action slot (action 0-7 skill, 8 nuke)
# source 179363cf3e651fa4
# won at step 2082 with 119 seconds left; ends at step 2193 with 113 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
107 1 1
117 1 0
155 1 3
169 1 2
183 1 4
221 1 5
234 1 6
249 1 7
305 1 9
330 1 8
377 1 10
412 1 11
442 1 13
444 1 12
450 1 14
511 1 15
514 1 16
560 1 18
567 1 17
594 1 20
638 7 0
639 1 19
1063 2 1
1474 5 0
