# Solution of "Bare rock": step action slot (action 0-7 skill, 8 nuke)
# source 0a6f65a3333b47b2
# won at step 3051 with 122 seconds left; ends at step 3086 with 120 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
60 0 0
459 4 0
939 6 0
1612 7 0
1643 7 1
