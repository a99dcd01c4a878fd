# Solution of "Scarecrow": step action slot (action 0-7 skill, 8 nuke)
# source d39e1e2b225e9ae9
# won at step 2874 with 133 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
340 7 0
696 6 0
1771 2 1
2119 5 0
