# Solution of "Last outpost": step action slot (action 0-7 skill, 8 nuke)
# source 7f294d0416347d50
# won at step 3303 with 167 seconds left; ends at step 3331 with 166 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
382 6 0
946 4 0
1360 4 0
1841 7 0
1878 7 1
