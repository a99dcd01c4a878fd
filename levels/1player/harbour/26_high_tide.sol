# Solution of "High tide": step action slot (action 0-7 skill, 8 nuke)
# source 44e175d6ee393017
# won at step 2991 with 126 seconds left; ends at step 3020 with 124 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
273 4 0
676 4 0
954 4 0
1479 5 0
1520 2 1
