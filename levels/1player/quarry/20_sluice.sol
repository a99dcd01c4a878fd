# Solution of "Sluice": step action slot (action 0-7 skill, 8 nuke)
# source 2789c44f20e5eb62
# won at step 2957 with 128 seconds left; ends at step 2993 with 126 seconds left; narrowest action window 0 steps; trials won 20 and 20 of 20
114 3 1
376 4 0
854 4 0
1400 6 0
1460 2 1
