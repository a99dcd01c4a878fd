# Solution of "Gorge": step action slot (action 0-7 skill, 8 nuke)
# source c7fd3401094ce768
# won at step 2520 with 153 seconds left; ends at step 2617 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
110 1 0
142 1 1
168 1 3
172 1 2
217 1 4
227 1 5
320 1 6
358 1 7
364 1 8
412 1 10
425 1 9
501 1 12
503 1 11
504 1 13
560 1 14
587 1 15
601 4 0
612 1 16
640 1 17
691 1 18
754 1 19
953 4 0
1463 5 0
