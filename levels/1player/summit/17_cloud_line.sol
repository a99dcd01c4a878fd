# Solution of "Cloud line": step action slot (action 0-7 skill, 8 nuke)
# source 3df3013b1556ba25
# won at step 2986 with 126 seconds left; ends at step 3013 with 124 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
89 0 0
453 4 0
917 4 0
1463 7 0
1498 7 1
