# Solution of "Turtle bay": step action slot (action 0-7 skill, 8 nuke)
# source 35126444105d7bc0
# won at step 2807 with 136 seconds left; ends at step 2842 with 134 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
59 0 0
402 4 0
934 6 0
1377 4 0
1421 7 1
