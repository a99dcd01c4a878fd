# Solution of "Crossroads": step action slot (action 0-7 skill, 8 nuke)
# source 7fdfc204d087c7be
# won at step 3640 with 267 seconds left; ends at step 4415 with 222 seconds left; narrowest action window 17 steps; trials won 20 and 18 of 20
136 3 0
465 7 1
1866 5 1
4047 8 0
