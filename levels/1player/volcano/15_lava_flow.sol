# Solution of "Lava flow": step action slot (action 0-7 skill, 8 nuke)
# source d6e948772fcf3d75
# won at step 3160 with 176 seconds left; ends at step 3193 with 174 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
369 4 0
796 4 0
1081 4 0
1606 6 0
1666 7 1
