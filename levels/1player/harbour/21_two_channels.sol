# Solution of "Two channels": step action slot (action 0-7 skill, 8 nuke)
# source 1d843a1209d580e8
# won at step 2727 with 141 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
339 4 0
893 7 0
986 4 0
1484 5 0
