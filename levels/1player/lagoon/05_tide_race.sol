# Solution of "Tide race": step action slot (action 0-7 skill, 8 nuke)
# source bf821e1bfe353943
# won at step 2823 with 136 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
122 3 1
375 4 0
756 4 0
1302 4 0
1360 2 1
