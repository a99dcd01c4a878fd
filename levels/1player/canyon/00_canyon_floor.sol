# Solution of "Canyon floor": step action slot (action 0-7 skill, 8 nuke)
# source 0cf427437cb9f678
# won at step 2477 with 156 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
104 3 1
545 7 0
974 4 0
1048 2 1
