# Solution of "Floor under floor": step action slot (action 0-7 skill, 8 nuke)
# source c256c9eb53455301
# won at step 1627 with 206 seconds left; ends at step 2491 with 155 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
96 7 0
210 7 0
329 7 0
2123 8 0
