# Solution of "Musk ox": step action slot (action 0-7 skill, 8 nuke)
# source 3abb44d98efd0afa
# won at step 3227 with 172 seconds left; ends at step 3256 with 170 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
108 3 1
310 4 0
748 6 0
1257 4 0
1706 6 0
1750 2 1
