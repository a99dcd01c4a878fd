# Solution of "Plum hill": step action slot (action 0-7 skill, 8 nuke)
# source 3bd647611da1b1fc
# won at step 2058 with 121 seconds left; ends at step 2126 with 117 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
99 1 1
110 1 0
162 1 3
176 1 2
213 1 4
261 1 5
268 1 6
313 1 7
368 1 8
381 1 9
403 1 10
493 1 11
507 1 12
530 4 0
566 1 13
586 1 14
607 1 16
616 1 15
646 1 17
710 1 18
755 1 19
984 7 0
1320 5 0
