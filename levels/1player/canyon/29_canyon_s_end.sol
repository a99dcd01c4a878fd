# Solution of "Canyon's end": step action slot (action 0-7 skill, 8 nuke)
# source e688672c5c6a4143
# won at step 3016 with 124 seconds left; ends at step 3057 with 122 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
159 3 1
408 4 0
908 4 0
1413 4 0
1475 2 1
