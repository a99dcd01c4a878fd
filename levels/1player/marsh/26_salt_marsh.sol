# Solution of "Salt marsh": step action slot (action 0-7 skill, 8 nuke)
# source d4b556f14d53ae70
# won at step 2432 with 99 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
50 3 0
318 6 1
956 7 1
1274 7 1
1559 5 1
2804 8 0
