# Solution of "Walled garden": step action slot (action 0-7 skill, 8 nuke)
# source 0a56bef3428d8fb9
# won at step 2970 with 127 seconds left; ends at step 3001 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
117 3 1
365 6 0
1026 4 0
1475 4 0
1538 2 1
