# Solution of "Hold the pour": step action slot (action 0-7 skill, 8 nuke)
# source 23e4e679804428b6
# won at step 2685 with 204 seconds left; ends at step 3363 with 164 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
299 3 0
593 7 1
1022 5 1
2995 8 0
