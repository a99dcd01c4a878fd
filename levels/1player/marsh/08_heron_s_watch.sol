# Solution of "Heron's watch": step action slot (action 0-7 skill, 8 nuke)
# source 31b93d15b2995d1c
# won at step 2141 with 116 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
60 0 0
95 0 1
130 0 2
165 0 3
200 0 4
235 0 5
270 0 6
305 0 7
340 0 8
375 0 9
410 0 10
445 0 11
480 0 12
515 0 13
550 0 14
585 0 15
620 0 16
655 0 17
685 4 0
1217 5 0
