# Solution of "Two channels": step action slot (action 0-7 skill, 8 nuke)
# source 3f5f98078cc0fdce
# won at step 2425 with 99 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
339 4 0
901 7 0
994 4 0
1494 5 0
