# Solution of "Couloir": step action slot (action 0-7 skill, 8 nuke)
# source c124f3b7a4ca8c02
# won at step 2767 with 139 seconds left; ends at step 2800 with 137 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
148 3 1
472 7 0
809 4 0
1246 4 0
1314 2 1
