# Solution of "Pinnacle": step action slot (action 0-7 skill, 8 nuke)
# source 065fc87945e90038
# won at step 2016 with 123 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
65 0 0
100 0 1
135 0 2
170 0 3
205 0 4
240 0 5
275 0 6
310 0 7
345 0 8
380 0 9
415 0 10
450 0 11
485 0 12
520 0 13
556 0 14
573 6 0
590 0 15
625 0 16
660 0 17
695 0 18
931 2 1
1485 7 0
