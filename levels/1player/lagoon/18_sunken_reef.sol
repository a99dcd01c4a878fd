# Solution of "Sunken reef": step action slot (action 0-7 skill, 8 nuke)
# source 5fc1f950582b883e
# won at step 2941 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
348 4 0
847 4 0
1406 7 0
1436 2 1
