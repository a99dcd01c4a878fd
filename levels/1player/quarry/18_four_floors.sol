# Solution of "Four floors": step action slot (action 0-7 skill, 8 nuke)
# source 44884cababf69271
# won at step 4977 with 309 seconds left; ends at step 5359 with 286 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
482 7 0
1652 7 0
2527 7 0
3596 5 0
