# Solution of "Top of the world": step action slot (action 0-7 skill, 8 nuke)
# source 0e25d339368d3a7d
# won at step 3200 with 173 seconds left; ends at step 3234 with 171 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
387 4 0
773 4 0
1078 4 0
1673 7 0
1707 7 1
