# Solution of "Barn loft": step action slot (action 0-7 skill, 8 nuke)
# source 553a0c1a77d7c1d6
# won at step 2188 with 113 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
95 1 0
130 1 1
165 1 2
200 1 3
235 1 4
270 1 5
305 1 6
340 1 7
375 1 8
410 1 9
445 1 10
480 1 11
515 1 12
544 6 0
550 1 13
585 1 14
620 1 15
655 1 16
690 1 17
725 1 18
760 1 19
795 1 20
830 1 21
1188 7 0
1742 2 1
