# Solution of "Arete": step action slot (action 0-7 skill, 8 nuke)
# source 9e9f15616f6d2f75
# won at step 2991 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
353 4 0
859 4 0
1415 6 0
1470 2 1
