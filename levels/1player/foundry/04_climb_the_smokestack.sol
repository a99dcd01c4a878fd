# Solution of "Climb the smokestack": step action slot (action 0-7 skill, 8 nuke)
# source bae921da3d5694f2
# won at step 925 with 187 seconds left; ends at step 2439 with 98 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
146 0 0
189 0 1
232 0 2
2070 8 0
