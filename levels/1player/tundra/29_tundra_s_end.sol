# Solution of "Tundra's end": step action slot (action 0-7 skill, 8 nuke)
# source 64c8dfcd9d978da0
# won at step 1539 with 151 seconds left; ends at step 1914 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 7 0
249 7 0
311 7 1
383 5 0
463 7 1
611 5 1
734 5 0
946 5 1
