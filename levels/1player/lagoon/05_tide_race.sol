# Solution of "Tide race": step action slot (action 0-7 skill, 8 nuke)
# source 7e4d571016350c3a
# won at step 2868 with 133 seconds left; ends at step 2909 with 130 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
159 3 1
409 4 0
790 4 0
1336 4 0
1394 2 1
