# Solution of "Canyon river": step action slot (action 0-7 skill, 8 nuke)
# source addc96f1858dcac3
# won at step 2719 with 142 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
339 4 0
818 6 0
1231 4 0
1293 2 1
