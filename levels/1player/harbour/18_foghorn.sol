# Solution of "Foghorn": step action slot (action 0-7 skill, 8 nuke)
# source 4cf7648f264df53b
# won at step 2173 with 114 seconds left; ends at step 2307 with 106 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
81 1 0
123 1 2
130 1 1
179 1 3
240 1 4
257 1 5
311 1 6
326 1 8
355 1 7
395 1 9
400 1 10
452 1 11
483 1 12
518 1 13
560 1 14
624 1 15
655 1 16
693 1 17
781 5 0
1330 7 0
