# Solution of "Ridge walk": step action slot (action 0-7 skill, 8 nuke)
# source 289d59a584203e2c
# won at step 2986 with 126 seconds left; ends at step 3020 with 124 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
427 4 0
914 4 0
1459 6 0
1518 7 1
