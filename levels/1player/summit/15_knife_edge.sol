# Solution of "Knife edge": step action slot (action 0-7 skill, 8 nuke)
# source 3a52b2f0e43c5ff7
# won at step 3158 with 176 seconds left; ends at step 3192 with 174 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
105 3 1
343 6 0
905 4 0
1333 7 0
1636 6 0
1680 2 1
