# Solution of "The ledge": step action slot (action 0-7 skill, 8 nuke)
# source c845772d3d717228
# won at step 2471 with 156 seconds left; ends at step 2593 with 149 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
426 4 0
695 4 0
