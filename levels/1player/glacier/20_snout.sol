# Solution of "Snout": step action slot (action 0-7 skill, 8 nuke)
# source 209dfc8ed42fe7f5
# won at step 2575 with 150 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
349 4 0
882 7 0
1286 5 0
