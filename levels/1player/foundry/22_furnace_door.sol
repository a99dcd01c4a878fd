# Solution of "Furnace door": step action slot (action 0-7 skill, 8 nuke)
# source f1538b97e0a5664d
# won at step 2970 with 127 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
116 3 1
371 4 0
894 7 0
1375 6 0
1433 2 1
