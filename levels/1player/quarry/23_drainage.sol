# Solution of "Drainage": step action slot (action 0-7 skill, 8 nuke)
# source 6a199a9c30a751c4
# won at step 2982 with 126 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
377 4 0
825 6 0
1514 7 0
1594 7 1
