# Solution of "Floor after floor": step action slot (action 0-7 skill, 8 nuke)
# source a4fd0074510e85e3
# won at step 6184 with 298 seconds left; ends at step 6304 with 291 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
338 7 0
1607 6 0
2541 5 0
2952 7 0
