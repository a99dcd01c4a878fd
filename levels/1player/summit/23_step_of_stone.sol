# Solution of "Step of stone": step action slot (action 0-7 skill, 8 nuke)
# source 13b3eaac54fbe45a
# won at step 2791 with 137 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
355 4 0
767 4 0
1291 6 0
1351 2 1
