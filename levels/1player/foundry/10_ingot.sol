# Solution of "Ingot": step action slot (action 0-7 skill, 8 nuke)
# source c8ee11fcad0a02a7
# won at step 3074 with 181 seconds left; ends at step 3103 with 179 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
141 3 1
367 4 0
891 6 0
1544 4 0
1598 2 1
