# Solution of "Barn loft": step action slot (action 0-7 skill, 8 nuke)
# source 85ee34a210ebd463
# won at step 3405 with 161 seconds left; ends at step 3432 with 160 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
110 7 1
619 6 0
1134 7 0
2514 2 4
