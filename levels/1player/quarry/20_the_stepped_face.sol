# Solution of "The stepped face": step action slot (action 0-7 skill, 8 nuke)
# source 189e9c8e1ed5eb2f
# won at step 2180 with 113 seconds left; ends at step 2272 with 108 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
317 4 0
542 4 0
767 4 0
992 4 0
1214 4 0
