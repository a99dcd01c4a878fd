# Solution of "Turn at the lake": step action slot (action 0-7 skill, 8 nuke)
# source 71f2d5086af66e52
# won at step 1213 with 170 seconds left; ends at step 2009 with 123 seconds left; narrowest action window 95 steps; trials won 20 and 20 of 20
155 3 0
458 7 1
1641 8 0
