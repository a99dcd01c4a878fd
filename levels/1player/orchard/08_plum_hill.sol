# Solution of "Plum hill": step action slot (action 0-7 skill, 8 nuke)
# source 7ea2d22e7b09715c
# won at step 2058 with 121 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
79 1 0
103 1 1
138 1 2
173 1 3
208 1 4
243 1 5
278 1 6
313 1 7
348 1 8
383 1 9
418 1 10
453 1 11
488 1 12
523 1 13
530 4 0
558 1 14
593 1 15
628 1 16
663 1 17
698 1 18
733 1 19
984 7 0
1320 5 0
