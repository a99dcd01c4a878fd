# Solution of "Two channels": step action slot (action 0-7 skill, 8 nuke)
# source 2822f8a6e9905154
# won at step 2403 with 100 seconds left; ends at step 2428 with 99 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
339 4 0
909 7 0
1010 4 0
1507 5 0
