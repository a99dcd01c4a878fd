# Solution of "The long stair": step action slot (action 0-7 skill, 8 nuke)
# source d3cea91f011a296d
# won at step 2361 with 223 seconds left; ends at step 3200 with 173 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
92 7 0
426 4 0
671 4 0
916 4 0
1161 4 0
1406 4 0
1658 4 0
2832 8 0
