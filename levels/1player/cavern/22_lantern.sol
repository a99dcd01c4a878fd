# Solution of "Lantern": step action slot (action 0-7 skill, 8 nuke)
# source 5187827f355f2a40
# won at step 2941 with 129 seconds left; ends at step 2970 with 127 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
152 3 1
485 7 0
863 4 0
1344 6 0
1404 2 1
