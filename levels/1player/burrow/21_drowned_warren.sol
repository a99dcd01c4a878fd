# Solution of "Drowned warren": step action slot (action 0-7 skill, 8 nuke)
# source 4eef7450a11970e8
# won at step 4239 with 232 seconds left; ends at step 4667 with 207 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
398 7 0
875 5 0
1219 7 0
2427 5 5
