# Solution of "Twin pingos": step action slot (action 0-7 skill, 8 nuke)
# source ad495300a1576456
# won at step 1558 with 210 seconds left; ends at step 2494 with 155 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
267 7 0
296 7 3
448 7 3
458 5 0
625 5 3
2126 8 0
