# Solution of "Lava flow": step action slot (action 0-7 skill, 8 nuke)
# source c6d86d1eb449f5a2
# won at step 3161 with 176 seconds left; ends at step 3194 with 174 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
89 0 0
370 4 0
797 4 0
1082 4 0
1607 6 0
1667 7 1
