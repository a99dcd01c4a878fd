# Solution of "Scree": step action slot (action 0-7 skill, 8 nuke)
# source 9c6809f77e4e08a7
# won at step 2167 with 114 seconds left; narrowest action window 55 steps; trials won 20 and 20 of 20
96 0 0
131 0 1
166 0 2
201 0 3
236 0 4
271 0 5
306 0 6
341 0 7
376 0 8
411 0 9
446 0 10
481 0 11
513 4 0
516 0 12
551 0 13
586 0 14
621 0 15
656 0 16
691 0 17
726 0 18
761 0 19
796 0 20
1007 6 0
1607 5 0
