# Solution of "Meadow's end": step action slot (action 0-7 skill, 8 nuke)
# source 01cbba01c314c519
# won at step 2798 with 137 seconds left; ends at step 2852 with 134 seconds left; narrowest action window 15 steps; trials won 20 and 19 of 20
118 3 1
337 4 0
815 4 0
1331 5 0
1371 2 1
