# Solution of "Harvest moon": step action slot (action 0-7 skill, 8 nuke)
# source ff1aaceec68dcf23
# won at step 3001 with 125 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
59 0 0
389 4 0
888 6 0
1561 4 0
1617 7 1
