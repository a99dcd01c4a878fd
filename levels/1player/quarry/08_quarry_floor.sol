# Solution of "Quarry floor": step action slot (action 0-7 skill, 8 nuke)
# source ba9dd4d969aca58b
# won at step 2870 with 133 seconds left; ends at step 2897 with 131 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
352 6 0
1050 7 0
1332 5 0
2203 2 1
