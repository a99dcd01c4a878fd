# Solution of "Ash field": step action slot (action 0-7 skill, 8 nuke)
# source e95823a82f3eed5a
# won at step 2702 with 143 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
113 3 1
484 4 0
1110 6 0
1170 2 1
