# Solution of "Through the boards": step action slot (action 0-7 skill, 8 nuke)
# source 961e155b49e5dcb5
# won at step 702 with 140 seconds left; ends at step 1705 with 81 seconds left; narrowest action window 86 steps; trials won 20 and 20 of 20
92 7 0
1450 8 0
