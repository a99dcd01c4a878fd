# Solution of "Pip": step action slot (action 0-7 skill, 8 nuke)
# source 0c8d84ac907acb0c
# won at step 3243 with 171 seconds left; ends at step 3300 with 167 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
115 3 1
294 6 0
764 4 0
815 2 1
1129 4 0
1856 2 2
2211 5 0
