# Solution of "Rim walk": step action slot (action 0-7 skill, 8 nuke)
# source 11a98ec215b6e2dd
# won at step 1563 with 270 seconds left; ends at step 1939 with 248 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
224 5 0
562 4 0
811 4 0
