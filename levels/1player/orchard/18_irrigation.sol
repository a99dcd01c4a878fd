# Solution of "Irrigation": step action slot (action 0-7 skill, 8 nuke)
# source deb7983be9fa62b7
# won at step 2868 with 133 seconds left; ends at step 2901 with 131 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
154 3 1
377 4 0
739 4 0
1344 6 0
1401 2 1
