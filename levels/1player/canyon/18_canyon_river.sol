# Solution of "Canyon river": step action slot (action 0-7 skill, 8 nuke)
# source b4ac2d9af1fe7b77
# won at step 2871 with 253 seconds left; ends at step 3056 with 242 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
306 3 1
324 4 0
670 4 0
1016 4 0
1362 4 0
1560 2 1
