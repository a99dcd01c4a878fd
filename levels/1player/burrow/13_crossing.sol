# Solution of "Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 8fdce24542fbd691
# won at step 2455 with 157 seconds left; ends at step 2484 with 155 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
469 4 0
912 4 0
974 2 1
