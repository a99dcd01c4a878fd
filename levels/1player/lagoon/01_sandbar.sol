# Solution of "Sandbar": step action slot (action 0-7 skill, 8 nuke)
# source 16b22c82c627c2b3
# won at step 2536 with 152 seconds left; ends at step 2573 with 150 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
113 3 1
281 4 0
750 7 0
953 4 0
1021 2 1
1457 5 0
