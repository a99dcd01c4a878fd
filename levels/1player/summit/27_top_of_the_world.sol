# Solution of "Top of the world": step action slot (action 0-7 skill, 8 nuke)
# source ecd5acd82c28afbd
# won at step 3420 with 160 seconds left; ends at step 3483 with 157 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
166 4 0
448 4 0
737 4 0
990 4 0
1243 4 0
1496 4 0
1749 4 0
2017 4 0
2218 2 1
