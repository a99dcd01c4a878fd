# Solution of "Backwater": step action slot (action 0-7 skill, 8 nuke)
# source f5a40742eb935fde
# won at step 2358 with 103 seconds left; ends at step 2394 with 101 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
117 3 1
262 6 0
824 4 0
888 2 1
1255 6 0
1819 5 0
