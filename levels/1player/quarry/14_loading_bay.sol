# Solution of "Loading bay": step action slot (action 0-7 skill, 8 nuke)
# source 678e560bdf979e12
# won at step 2873 with 133 seconds left; ends at step 2910 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
114 3 1
342 4 0
830 4 0
1355 5 0
1395 2 1
