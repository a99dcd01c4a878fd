# Solution of "Black sand": step action slot (action 0-7 skill, 8 nuke)
# source dfc0dd72382f3006
# won at step 3349 with 285 seconds left; ends at step 3500 with 276 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
78 7 0
692 6 0
1140 5 0
1419 5 0
1683 4 0
