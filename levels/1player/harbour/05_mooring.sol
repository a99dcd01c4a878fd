# Solution of "Mooring": step action slot (action 0-7 skill, 8 nuke)
# source 2ac6e18eb9d7b5a2
# won at step 2950 with 128 seconds left; ends at step 2979 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
121 3 1
366 4 0
825 4 0
1395 5 0
1438 2 1
