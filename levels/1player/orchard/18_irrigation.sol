# Solution of "Irrigation": step action slot (action 0-7 skill, 8 nuke)
# source 48f83f0f59e2dffa
# won at step 2833 with 135 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
121 3 1
346 4 0
708 4 0
1313 6 0
1371 2 1
