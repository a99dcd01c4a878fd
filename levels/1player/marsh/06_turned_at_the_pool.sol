# Solution of "Turned at the pool": step action slot (action 0-7 skill, 8 nuke)
# source d2e7db7e3084aa36
# won at step 830 with 133 seconds left; ends at step 1747 with 79 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
126 3 0
389 4 1
1379 8 0
