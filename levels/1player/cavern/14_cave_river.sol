# Solution of "Cave river": step action slot (action 0-7 skill, 8 nuke)
# source 7c76c49aaba4375c
# won at step 2863 with 133 seconds left; ends at step 2899 with 131 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
157 3 1
376 4 0
746 4 0
1350 7 0
1377 2 1
