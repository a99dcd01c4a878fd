# Solution of "Flooded pit": step action slot (action 0-7 skill, 8 nuke)
# source 8599d766bd6dc895
# won at step 2767 with 139 seconds left; ends at step 2815 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
116 3 1
345 4 0
708 4 0
1299 7 0
1333 2 1
