# Solution of "Inferno": step action slot (action 0-7 skill, 8 nuke)
# source 334b8ca3d70156be
# won at step 2442 with 98 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
118 3 1
234 4 0
298 2 1
604 4 0
1052 7 0
1360 2 2
1700 5 0
