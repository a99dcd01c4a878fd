# Solution of "Bivouac": step action slot (action 0-7 skill, 8 nuke)
# source a24f8b9046b52018
# won at step 3217 with 172 seconds left; ends at step 3246 with 171 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
400 6 0
1079 4 0
1582 4 0
1644 2 1
