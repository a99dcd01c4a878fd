# Solution of "Long way round": step action slot (action 0-7 skill, 8 nuke)
# source 469228e15b38c4e8
# won at step 5017 with 366 seconds left; ends at step 6568 with 275 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
72 7 0
1036 5 0
1657 7 0
2545 5 0
3131 4 0
6200 8 0
