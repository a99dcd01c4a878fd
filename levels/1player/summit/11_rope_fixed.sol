# Solution of "Rope fixed": step action slot (action 0-7 skill, 8 nuke)
# source 91c353f24d6707a6
# won at step 1884 with 131 seconds left; ends at step 1953 with 127 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
95 0 0
122 0 1
141 0 2
155 0 3
204 0 4
233 0 5
251 0 7
273 0 6
310 0 8
317 0 9
328 0 10
370 0 11
384 0 13
393 0 12
440 0 15
447 0 14
460 0 16
472 0 17
531 0 18
539 0 19
553 0 20
576 4 0
937 4 0
1143 2 1
