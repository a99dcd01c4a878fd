# Solution of "Reed bed": step action slot (action 0-7 skill, 8 nuke)
# source 79368f8a0923a9e3
# won at step 2810 with 136 seconds left; ends at step 2841 with 134 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
146 3 1
536 4 0
1217 7 0
1244 2 1
