# Solution of "Down and up": step action slot (action 0-7 skill, 8 nuke)
# source 46b8be1005d3390c
# won at step 3442 with 159 seconds left; ends at step 3581 with 151 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
279 7 0
556 7 0
861 4 0
1108 4 0
1361 4 0
1620 4 0
1818 2 1
