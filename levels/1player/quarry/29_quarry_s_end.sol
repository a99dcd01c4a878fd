# Solution of "Quarry's end": step action slot (action 0-7 skill, 8 nuke)
# source e8d02c9500879554
# won at step 3394 with 162 seconds left; ends at step 3423 with 160 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
120 3 1
283 4 0
628 4 0
1158 6 0
1744 5 0
1808 2 1
