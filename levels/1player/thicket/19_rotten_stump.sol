# Solution of "Rotten stump": step action slot (action 0-7 skill, 8 nuke)
# source 67ed14848b8d2d57
# won at step 2034 with 182 seconds left; ends at step 2875 with 132 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
318 6 0
977 4 0
1526 7 0
