# Solution of "Natural bridge": step action slot (action 0-7 skill, 8 nuke)
# source 8b139585b876005d
# won at step 1472 with 215 seconds left; ends at step 1542 with 211 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
310 3 1
371 4 0
470 2 1
