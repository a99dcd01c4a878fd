# Solution of "Sunset point": step action slot (action 0-7 skill, 8 nuke)
# source 25a26d1c9082c465
# won at step 2834 with 135 seconds left; ends at step 2863 with 133 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
142 3 1
394 4 0
923 7 0
1303 6 0
1351 2 1
