# Solution of "Coral shelf": step action slot (action 0-7 skill, 8 nuke)
# source ed6d65fd07a810de
# won at step 2710 with 142 seconds left; ends at step 2741 with 140 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
149 3 1
524 4 0
1147 6 0
1207 2 1
