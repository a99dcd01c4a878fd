# Solution of "Hedgerow": step action slot (action 0-7 skill, 8 nuke)
# source 4ab1a460ba2cd366
# won at step 2905 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
118 3 1
374 4 0
935 7 0
1295 4 0
1363 2 1
