# Solution of "Foghorn": step action slot (action 0-7 skill, 8 nuke)
# source 51193f9a4b2a8d12
# won at step 3511 with 155 seconds left; ends at step 3600 with 150 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
323 3 1
340 4 0
607 4 0
894 4 0
1171 4 0
2088 2 1
