# Solution of "The cornice traverse": step action slot (action 0-7 skill, 8 nuke)
# source 2878da834200fba7
# won at step 3643 with 207 seconds left; ends at step 3730 with 202 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
307 3 1
407 6 0
665 4 0
1004 6 0
1249 4 0
1530 4 0
1828 4 0
2121 4 0
2318 2 1
