# Solution of "Underground lake": step action slot (action 0-7 skill, 8 nuke)
# source 427e28c629840923
# won at step 3096 with 179 seconds left; ends at step 3239 with 171 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
108 3 1
271 4 0
335 2 1
727 7 0
1258 2 2
1630 5 0
