# Solution of "Traverse": step action slot (action 0-7 skill, 8 nuke)
# source 3f83d386caa0c56e
# won at step 3126 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
332 4 0
763 4 0
1081 4 0
1592 6 0
1643 7 1
