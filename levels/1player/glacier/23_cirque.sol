# Solution of "Cirque": step action slot (action 0-7 skill, 8 nuke)
# source 0c276e8952cc6051
# won at step 2715 with 142 seconds left; ends at step 2744 with 140 seconds left; narrowest action window 38 steps; trials won 20 and 20 of 20
140 3 1
510 6 0
1250 7 0
1296 2 1
