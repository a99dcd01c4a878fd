# Solution of "Hold at the pond": step action slot (action 0-7 skill, 8 nuke)
# source 38a39d7427ba0578
# won at step 2992 with 186 seconds left; ends at step 3093 with 180 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
310 3 1
542 4 0
805 4 0
1067 5 0
1762 2 1
