# Solution of "Pit props": step action slot (action 0-7 skill, 8 nuke)
# source 5f6e25982281da45
# won at step 2292 with 107 seconds left; ends at step 2355 with 103 seconds left; narrowest action window 75 steps; trials won 20 and 20 of 20
88 1 0
117 1 2
122 1 1
157 1 3
239 1 4
240 1 5
294 1 6
300 1 7
331 1 8
369 1 9
456 1 10
470 1 12
481 1 11
550 1 14
555 1 13
630 1 15
797 6 0
1438 7 0
