# Solution of "Island hopping": step action slot (action 0-7 skill, 8 nuke)
# source 0e4ce76d7f490980
# won at step 2986 with 246 seconds left; ends at step 3043 with 243 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
133 3 1
341 4 0
809 4 0
1277 4 0
1579 2 1
