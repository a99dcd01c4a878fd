# Solution of "Pinnacle": step action slot (action 0-7 skill, 8 nuke)
# source 89bc0515a3f8786d
# won at step 2016 with 123 seconds left; ends at step 2111 with 117 seconds left; narrowest action window 84 steps; trials won 20 and 20 of 20
118 0 0
135 0 1
180 0 2
227 0 3
232 0 5
251 0 4
310 0 6
342 0 8
362 0 7
404 0 10
426 0 9
453 0 11
516 0 13
530 0 12
551 0 14
571 6 0
618 0 16
627 0 15
671 0 17
715 0 18
931 2 1
1485 7 0
