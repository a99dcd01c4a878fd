# Solution of "Hedgerow": step action slot (action 0-7 skill, 8 nuke)
# source 760638673a9a5bde
# won at step 2944 with 128 seconds left; ends at step 2985 with 126 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
154 3 1
404 4 0
966 7 0
1324 4 0
1392 2 1
