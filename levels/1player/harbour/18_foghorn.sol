# Solution of "Foghorn": step action slot (action 0-7 skill, 8 nuke)
# source e2535e1048c61c6b
# won at step 2176 with 114 seconds left; ends at step 2310 with 106 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
82 1 0
126 1 2
133 1 1
182 1 3
243 1 4
260 1 5
314 1 6
329 1 8
358 1 7
398 1 9
403 1 10
455 1 11
486 1 12
521 1 13
563 1 14
627 1 15
658 1 16
696 1 17
784 5 0
1333 7 0
