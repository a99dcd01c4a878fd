# Solution of "Blind fish": step action slot (action 0-7 skill, 8 nuke)
# source 8db34c3e7fe1ecb9
# won at step 2817 with 136 seconds left; ends at step 2853 with 134 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
157 3 1
371 4 0
881 7 0
1261 6 0
1344 2 1
