# Solution of "Drowned wood": step action slot (action 0-7 skill, 8 nuke)
# source 3d350bba850e81d0
# won at step 2756 with 139 seconds left; ends at step 2792 with 137 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
113 3 1
349 4 0
858 7 0
1236 4 0
1305 2 1
