# Solution of "Icefall": step action slot (action 0-7 skill, 8 nuke)
# source 581f417b9e7888ef
# won at step 2481 with 156 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
77 1 0
95 1 1
130 1 2
165 1 3
200 1 4
235 1 5
270 1 6
305 1 7
340 1 8
375 1 9
410 1 10
445 1 11
480 1 12
515 1 13
550 1 14
586 1 15
590 7 0
620 1 16
655 1 17
690 1 18
725 1 19
760 1 20
795 1 21
942 6 0
1512 5 0
