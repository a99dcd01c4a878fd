# Solution of "Dyke": step action slot (action 0-7 skill, 8 nuke)
# source d01ace1dde932c34
# won at step 3001 with 125 seconds left; ends at step 3037 with 123 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
157 3 1
388 4 0
839 6 0
1529 4 0
1591 2 1
