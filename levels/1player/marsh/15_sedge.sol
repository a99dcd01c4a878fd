# Solution of "Sedge": step action slot (action 0-7 skill, 8 nuke)
# source f5725d0c86addc72
# won at step 2158 with 115 seconds left; ends at step 2184 with 113 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
77 1 0
119 1 2
128 1 1
161 1 3
210 1 4
252 1 5
302 1 6
329 1 7
362 1 9
375 1 8
427 1 10
432 1 11
486 1 12
545 1 13
546 1 14
595 1 15
658 7 0
667 1 17
669 1 16
687 1 18
740 1 19
985 4 0
1558 2 1
