# Solution of "The dark zone": step action slot (action 0-7 skill, 8 nuke)
# source 886d1a4e025290c2
# won at step 3865 with 314 seconds left; ends at step 4018 with 305 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
140 3 1
386 4 0
1244 4 0
1487 4 0
1730 4 0
1944 5 0
2041 2 1
