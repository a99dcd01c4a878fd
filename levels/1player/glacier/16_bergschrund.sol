# Solution of "Bergschrund": step action slot (action 0-7 skill, 8 nuke)
# source 3d0438785ce22672
# won at step 2776 with 138 seconds left; ends at step 2910 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
85 1 0
141 1 1
151 1 2
168 1 3
229 1 5
239 1 4
297 1 6
350 1 7
364 1 9
370 1 8
413 1 10
491 1 11
513 1 12
545 1 13
570 1 14
609 1 15
612 1 16
656 1 17
746 4 0
1270 5 0
