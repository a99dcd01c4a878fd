# Solution of "Two pits": step action slot (action 0-7 skill, 8 nuke)
# source ce5424ed116409cb
# won at step 2682 with 144 seconds left; ends at step 2728 with 141 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
524 4 0
1200 7 0
1239 7 1
