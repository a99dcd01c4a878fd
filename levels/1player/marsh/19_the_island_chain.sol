# Solution of "The island chain": step action slot (action 0-7 skill, 8 nuke)
# source c41a826e2cc608d7
# won at step 2374 with 162 seconds left; ends at step 2527 with 153 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
404 3 1
464 4 0
792 4 0
990 2 1
1240 5 0
