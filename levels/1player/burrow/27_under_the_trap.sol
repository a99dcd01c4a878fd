# Solution of "Under the trap": step action slot (action 0-7 skill, 8 nuke)
# source 5c2d96d9aed3aa1c
# won at step 2493 with 155 seconds left; ends at step 2550 with 152 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
542 7 0
1048 4 0
