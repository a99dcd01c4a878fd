# Solution of "Root steps": step action slot (action 0-7 skill, 8 nuke)
# source d738485129191a02
# won at step 2230 with 230 seconds left; ends at step 2525 with 213 seconds left; narrowest action window 17 steps; trials won 20 and 19 of 20
327 5 0
1065 4 9
1230 4 13
