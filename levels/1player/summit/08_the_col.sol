# Solution of "The col": step action slot (action 0-7 skill, 8 nuke)
# source 407c5172cca343ec
# won at step 2647 with 146 seconds left; ends at step 2736 with 141 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
160 3 1
522 4 0
990 4 0
1140 2 1
