# Solution of "Calcite": step action slot (action 0-7 skill, 8 nuke)
# source c061fdf735459299
# won at step 2409 with 220 seconds left; ends at step 3153 with 176 seconds left; narrowest action window 13 steps; trials won 19 and 20 of 20
50 3 0
333 6 1
953 7 1
1319 7 1
1593 5 1
2785 8 0
