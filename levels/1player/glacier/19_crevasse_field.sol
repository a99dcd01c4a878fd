# Solution of "Crevasse field": step action slot (action 0-7 skill, 8 nuke)
# source 3438c124fcd96305
# won at step 2939 with 189 seconds left; ends at step 3171 with 175 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
246 3 1
317 4 0
787 4 0
1257 4 0
1406 2 1
