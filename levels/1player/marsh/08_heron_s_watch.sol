# Solution of "Heron's watch": step action slot (action 0-7 skill, 8 nuke)
# source 9a6bfaa4da200ba0
# won at step 2141 with 116 seconds left; ends at step 2283 with 107 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
110 0 0
119 0 2
129 0 1
194 0 3
217 0 4
259 0 5
314 0 6
315 0 7
380 0 8
410 0 9
421 0 10
491 0 11
523 0 12
549 0 13
575 0 14
609 0 15
639 0 16
669 0 17
685 4 0
1217 5 0
