# Solution of "Smelter": step action slot (action 0-7 skill, 8 nuke)
# source 8df5f6e0ffca1f43
# won at step 2077 with 119 seconds left; ends at step 2188 with 113 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
106 1 1
112 1 0
150 1 3
164 1 2
178 1 4
216 1 5
229 1 6
244 1 7
300 1 9
325 1 8
372 1 10
407 1 11
437 1 13
439 1 12
445 1 14
506 1 15
509 1 16
555 1 18
562 1 17
589 1 20
633 7 0
634 1 19
1058 2 1
1469 5 0
