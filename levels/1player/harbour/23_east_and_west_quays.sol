# Solution of "East and west quays": step action slot (action 0-7 skill, 8 nuke)
# source 99f3a8115f448845
# won at step 1241 with 109 seconds left; ends at step 1335 with 103 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
59 0 0
310 7 1
365 4 0
396 7 2
576 5 1
