# Solution of "Atoll": step action slot (action 0-7 skill, 8 nuke)
# source a82b99c1929cef43
# won at step 2122 with 177 seconds left; ends at step 2736 with 141 seconds left; narrowest action window 87 steps; trials won 20 and 20 of 20
47 0 0
137 0 1
187 0 2
206 0 4
211 0 3
255 0 5
307 0 7
322 0 6
376 0 9
393 0 8
455 0 11
467 0 10
484 0 12
506 4 0
540 0 13
545 0 14
641 0 15
646 0 16
672 0 17
743 0 18
775 0 19
804 0 20
968 6 0
1540 5 0
