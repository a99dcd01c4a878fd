# Solution of "Down the well, up the tower": step action slot (action 0-7 skill, 8 nuke)
# source 7a0c6782caf3d79a
# won at step 892 with 129 seconds left; ends at step 922 with 127 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
149 2 0
356 0 2
359 0 1
363 0 5
368 0 4
373 0 3
