# Solution of "Harvest moon": step action slot (action 0-7 skill, 8 nuke)
# source dd8e667b2141537f
# won at step 3054 with 122 seconds left; ends at step 3088 with 120 seconds left; narrowest action window 13 steps; trials won 19 and 20 of 20
88 0 0
422 4 0
905 6 0
1617 4 0
1669 7 1
