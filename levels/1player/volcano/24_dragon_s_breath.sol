# Solution of "Dragon's breath": step action slot (action 0-7 skill, 8 nuke)
# source 0584941562b8d732
# won at step 2944 with 128 seconds left; narrowest action window 0 steps; trials won 19 and 20 of 20
114 3 1
273 4 0
720 7 0
930 4 0
1408 6 0
1468 2 1
