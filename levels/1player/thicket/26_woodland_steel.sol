# Solution of "Woodland steel": step action slot (action 0-7 skill, 8 nuke)
# source 53640741b41edd8c
# won at step 2340 with 104 seconds left; ends at step 2468 with 96 seconds left; narrowest action window 40 steps; trials won 20 and 20 of 20
399 7 0
815 5 0
1150 7 0
