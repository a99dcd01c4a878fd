# Solution of "False peak": step action slot (action 0-7 skill, 8 nuke)
# source 121d1fc3b1811057
# won at step 2142 with 116 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
79 1 0
114 1 1
135 1 2
170 1 3
205 1 4
240 1 5
275 1 6
310 1 7
345 1 8
380 1 9
415 1 10
450 1 11
485 1 12
520 1 13
555 1 14
568 4 0
590 1 15
625 1 16
660 1 17
695 1 18
730 1 19
765 1 20
800 1 21
1048 7 0
1728 2 1
