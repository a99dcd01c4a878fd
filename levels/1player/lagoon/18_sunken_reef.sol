# Solution of "Sunken reef": step action slot (action 0-7 skill, 8 nuke)
# source 8cb95ccfb0f10e1a
# won at step 2977 with 126 seconds left; ends at step 3011 with 124 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
411 4 0
919 4 0
1447 7 0
1477 2 1
