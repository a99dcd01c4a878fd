# Solution of "Glacier's end": step action slot (action 0-7 skill, 8 nuke)
# source 81b7e82a8e92d613
# won at step 2976 with 127 seconds left; ends at step 3011 with 124 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
436 4 0
919 4 0
1469 7 0
1527 7 1
