# Solution of "The hoist": step action slot (action 0-7 skill, 8 nuke)
# source d4861896fa7f7a39
# won at step 1205 with 231 seconds left; ends at step 2684 with 144 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
146 0 0
189 0 1
232 0 2
275 0 3
318 0 4
920 4 0
2316 8 0
