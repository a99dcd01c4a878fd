# Solution of "Gorge": step action slot (action 0-7 skill, 8 nuke)
# source 34b7b1a910e552b5
# won at step 2522 with 153 seconds left; ends at step 2619 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
112 1 0
144 1 1
170 1 3
174 1 2
219 1 4
229 1 5
322 1 6
360 1 7
366 1 8
414 1 10
427 1 9
503 1 12
505 1 11
506 1 13
562 1 14
589 1 15
603 4 0
614 1 16
642 1 17
693 1 18
756 1 19
955 4 0
1465 5 0
