# Solution of "Two terraces": step action slot (action 0-7 skill, 8 nuke)
# source 42a9c03a1e87f523
# won at step 987 with 124 seconds left; ends at step 1329 with 103 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
173 4 0
363 4 2
