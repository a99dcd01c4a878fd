# Solution of "Kelp": step action slot (action 0-7 skill, 8 nuke)
# source 2a61a6af61f1bb94
# won at step 2881 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
314 7 0
631 4 0
1066 7 0
1366 6 0
1417 2 1
