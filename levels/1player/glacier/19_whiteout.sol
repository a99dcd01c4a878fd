# Solution of "Whiteout": step action slot (action 0-7 skill, 8 nuke)
# source c6d256de0664fd97
# won at step 2755 with 140 seconds left; ends at step 2790 with 137 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
122 3 1
392 6 0
438 2 1
1226 2 2
1680 6 0
