# Solution of "Three crusts": step action slot (action 0-7 skill, 8 nuke)
# source bb0091ec75d72f61
# won at step 3297 with 168 seconds left; ends at step 3386 with 162 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
104 2 1
246 2 3
420 2 5
1608 5 0
