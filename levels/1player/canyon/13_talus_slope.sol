# Solution of "Talus slope": step action slot (action 0-7 skill, 8 nuke)
# source 1e2298674241356f
# won at step 2518 with 153 seconds left; ends at step 2546 with 152 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
378 7 0
778 4 0
1896 2 1
