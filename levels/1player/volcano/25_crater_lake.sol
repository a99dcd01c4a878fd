# Solution of "Crater lake": step action slot (action 0-7 skill, 8 nuke)
# source 45b002b327811b66
# won at step 3750 with 381 seconds left; ends at step 3935 with 370 seconds left; narrowest action window 12 steps; trials won 19 and 20 of 20
372 3 1
455 4 0
781 4 0
1107 4 0
1433 4 0
1754 5 0
1959 4 0
2195 4 0
2297 2 1
