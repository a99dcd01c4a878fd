# Solution of "Islands": step action slot (action 0-7 skill, 8 nuke)
# source 4cb0080a59961fb5
# won at step 3138 with 177 seconds left; ends at step 3438 with 159 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
140 3 1
286 4 0
754 4 0
1222 4 0
1521 5 0
1614 2 1
