# Solution of "Heart of fire": step action slot (action 0-7 skill, 8 nuke)
# source 036d4eca92e9f864
# won at step 3101 with 179 seconds left; narrowest action window 0 steps; trials won 20 and 20 of 20
114 3 1
285 4 0
696 4 0
1123 6 0
1573 4 0
1637 2 1
