# Solution of "Salt marsh": step action slot (action 0-7 skill, 8 nuke)
# source a88aeb62182f1b4e
# won at step 2432 with 219 seconds left; ends at step 3172 with 175 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
50 3 0
318 6 1
956 7 1
1274 7 1
1559 5 1
2804 8 0
