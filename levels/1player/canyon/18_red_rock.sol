# Solution of "Red rock": step action slot (action 0-7 skill, 8 nuke)
# source ded5a56e4509b492
# won at step 3017 with 124 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
107 3 1
422 7 0
894 6 0
1450 6 0
1526 2 1
