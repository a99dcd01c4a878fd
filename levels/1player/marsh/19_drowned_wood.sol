# Solution of "Drowned wood": step action slot (action 0-7 skill, 8 nuke)
# source b1636aaddd94841c
# won at step 2759 with 139 seconds left; ends at step 2795 with 137 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
116 3 1
352 4 0
861 7 0
1239 4 0
1308 2 1
