# Solution of "Chimney": step action slot (action 0-7 skill, 8 nuke)
# source 2575769bf7a3bb6c
# won at step 2610 with 148 seconds left; ends at step 2753 with 140 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
80 0 0
119 0 1
136 0 2
187 0 3
221 0 4
234 0 5
296 0 6
318 0 7
333 0 8
404 0 9
449 0 10
471 0 11
513 0 12
549 0 13
574 0 14
584 7 0
597 0 15
610 0 16
680 0 17
722 0 19
734 0 18
798 0 20
892 2 1
1161 5 0
