# Solution of "Sluice": step action slot (action 0-7 skill, 8 nuke)
# source 00c7aa4e1c07e06b
# won at step 2956 with 128 seconds left; ends at step 2985 with 126 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
119 3 1
376 4 0
852 4 0
1398 6 0
1458 2 1
