# Solution of "Sedge": step action slot (action 0-7 skill, 8 nuke)
# source e773281ac1dce2b5
# won at step 2158 with 115 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
100 1 0
135 1 1
170 1 2
205 1 3
240 1 4
275 1 5
310 1 6
345 1 7
380 1 8
415 1 9
450 1 10
485 1 11
520 1 12
555 1 13
590 1 14
625 1 15
658 7 0
660 1 16
695 1 17
730 1 18
765 1 19
985 4 0
1558 2 1
