# Solution of "Down the ore bunker": step action slot (action 0-7 skill, 8 nuke)
# source 80919807b92ff5fd
# won at step 2254 with 109 seconds left; ends at step 2317 with 105 seconds left; narrowest action window 94 steps; trials won 20 and 20 of 20
424 6 0
