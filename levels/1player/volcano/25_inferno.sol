# Solution of "Inferno": step action slot (action 0-7 skill, 8 nuke)
# source 78349526b1a3e67e
# won at step 2361 with 163 seconds left; ends at step 3075 with 121 seconds left; narrowest action window 12 steps; trials won 19 and 20 of 20
48 3 0
350 7 1
750 7 1
1052 6 1
1564 5 1
2707 8 0
