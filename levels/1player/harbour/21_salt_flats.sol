# Solution of "Salt flats": step action slot (action 0-7 skill, 8 nuke)
# source 27c86a1093717553
# won at step 2482 with 156 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
45 3 0
430 7 1
843 6 1
1498 7 1
2790 8 0
