# Solution of "Powder floors": step action slot (action 0-7 skill, 8 nuke)
# source 9d7a929cd670b6f4
# won at step 3002 with 245 seconds left; ends at step 3660 with 206 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
73 2 0
1015 2 1
1379 4 3
2110 3 2
3292 8 0
