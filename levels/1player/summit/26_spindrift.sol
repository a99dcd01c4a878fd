# Solution of "Spindrift": step action slot (action 0-7 skill, 8 nuke)
# source e8d62f2d9693f123
# won at step 2336 with 164 seconds left; ends at step 3026 with 124 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
47 3 0
426 7 1
785 6 1
1351 7 1
1585 5 1
2658 8 0
