# Solution of "Hummock": step action slot (action 0-7 skill, 8 nuke)
# source 3f96940281fb5aad
# won at step 3145 with 177 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
251 6 0
774 4 0
1165 7 0
1331 4 0
1393 2 1
2546 2 2
