# Solution of "Canyon river": step action slot (action 0-7 skill, 8 nuke)
# source a9b8b7dfbd746e73
# won at step 2787 with 138 seconds left; ends at step 2823 with 136 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
158 3 1
374 4 0
839 6 0
1286 4 0
1348 2 1
