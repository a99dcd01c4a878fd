# Solution of "Ladle": step action slot (action 0-7 skill, 8 nuke)
# source b435557c9bf14145
# won at step 2967 with 127 seconds left; ends at step 3003 with 125 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
158 3 1
409 4 0
885 4 0
1440 7 0
1470 2 1
