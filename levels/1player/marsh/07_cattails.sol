# Solution of "Cattails": step action slot (action 0-7 skill, 8 nuke)
# source 4c3ed52b2d1287e0
# won at step 2563 with 151 seconds left; ends at step 2598 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
502 4 0
1107 4 0
1162 7 1
