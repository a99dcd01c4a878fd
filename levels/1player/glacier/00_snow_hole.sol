# Solution of "Snow hole": step action slot (action 0-7 skill, 8 nuke)
# source d3376e0e2c96c814
# won at step 810 with 134 seconds left; ends at step 1592 with 88 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
125 7 0
1341 8 0
