# Solution of "Ice shelf": step action slot (action 0-7 skill, 8 nuke)
# source 451ed01c7975d734
# won at step 2861 with 133 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
117 3 1
507 6 0
1267 4 0
1329 2 1
