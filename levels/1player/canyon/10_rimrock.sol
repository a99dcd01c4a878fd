# Solution of "Rimrock": step action slot (action 0-7 skill, 8 nuke)
# source 7d5dcbabb95fe087
# won at step 1987 with 125 seconds left; narrowest action window 70 steps; trials won 20 and 20 of 20
75 1 0
110 1 1
121 1 2
156 1 3
191 1 4
226 1 5
261 1 6
296 1 7
331 1 8
366 1 9
401 1 10
436 1 11
471 1 12
506 1 13
541 1 14
576 1 15
611 1 16
646 1 17
681 1 18
778 7 0
1167 2 1
