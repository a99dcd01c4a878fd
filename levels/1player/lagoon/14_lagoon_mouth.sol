# Solution of "Lagoon mouth": step action slot (action 0-7 skill, 8 nuke)
# source 7cd45f1b19264e28
# won at step 2583 with 150 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
357 4 0
860 7 0
1048 4 0
1117 2 1
