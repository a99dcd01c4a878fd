# Solution of "Ice shelf": step action slot (action 0-7 skill, 8 nuke)
# source 823573efd1a49c1b
# won at step 2861 with 133 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
117 3 1
507 6 0
1267 4 0
1329 2 1
