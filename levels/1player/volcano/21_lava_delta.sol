# Solution of "Lava delta": step action slot (action 0-7 skill, 8 nuke)
# source d3cf579269e43bb9
# won at step 3422 with 340 seconds left; ends at step 3607 with 329 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
276 3 1
287 4 0
593 4 0
899 4 0
1205 4 0
1511 4 0
1859 4 0
1959 2 1
