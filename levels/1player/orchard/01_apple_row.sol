# Solution of "Apple row": step action slot (action 0-7 skill, 8 nuke)
# source 0703a00f845f9371
# won at step 3349 with 165 seconds left; ends at step 3449 with 159 seconds left; narrowest action window 11 steps; trials won 19 and 20 of 20
308 7 0
637 4 0
999 2 1
1392 5 0
