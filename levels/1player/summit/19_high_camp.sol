# Solution of "High camp": step action slot (action 0-7 skill, 8 nuke)
# source 6b4401f47932e6eb
# won at step 2789 with 138 seconds left; ends at step 2820 with 136 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
190 6 0
881 2 1
1224 4 0
1657 4 0
2070 5 0
