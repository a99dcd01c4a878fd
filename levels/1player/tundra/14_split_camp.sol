# Solution of "Split camp": step action slot (action 0-7 skill, 8 nuke)
# source ccb7b6b43b40f51d
# won at step 1270 with 167 seconds left; ends at step 2293 with 107 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 7 0
122 3 1
296 7 3
407 5 0
448 7 3
742 5 0
1925 8 0
