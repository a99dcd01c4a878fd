# Solution of "Rivet": step action slot (action 0-7 skill, 8 nuke)
# source af4ba00eba2fe76c
# won at step 3020 with 124 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
106 3 1
371 6 0
1053 7 0
1441 4 0
1503 2 1
