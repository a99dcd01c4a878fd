# Solution of "Stepping up": step action slot (action 0-7 skill, 8 nuke)
# source 2a0eefb4267e8e20
# won at step 2702 with 143 seconds left; ends at step 2793 with 137 seconds left; narrowest action window 14 steps; trials won 20 and 18 of 20
395 4 0
795 4 0
1160 4 0
