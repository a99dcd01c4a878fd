# Solution of "Night shift": step action slot (action 0-7 skill, 8 nuke)
# source 27b8b401a565faaa
# won at step 2623 with 147 seconds left; ends at step 2695 with 143 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
81 1 0
94 1 1
137 1 2
217 1 3
221 1 4
296 1 5
301 1 6
312 1 7
335 1 8
376 1 9
471 1 10
478 1 12
498 1 11
545 1 13
546 1 14
604 5 0
610 1 15
628 1 16
1097 7 0
1489 6 0
