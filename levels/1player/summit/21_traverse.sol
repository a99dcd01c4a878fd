# Solution of "Traverse": step action slot (action 0-7 skill, 8 nuke)
# source db3af7aff53a4f50
# won at step 3232 with 171 seconds left; ends at step 3258 with 170 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
332 4 0
763 4 0
1236 4 0
1685 6 0
1745 7 1
