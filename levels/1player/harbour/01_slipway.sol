# Solution of "Slipway": step action slot (action 0-7 skill, 8 nuke)
# source 3eab5ddf24633ed5
# won at step 2412 with 160 seconds left; ends at step 2528 with 153 seconds left; narrowest action window 31 steps; trials won 20 and 20 of 20
366 6 0
1033 7 0
1384 5 0
