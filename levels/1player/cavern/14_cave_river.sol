# Solution of "Cave river": step action slot (action 0-7 skill, 8 nuke)
# source c0b6091e63826a88
# won at step 3195 with 174 seconds left; ends at step 3315 with 167 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
1682 7 0
1828 6 0
2525 4 0
