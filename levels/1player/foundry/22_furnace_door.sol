# Solution of "Furnace door": step action slot (action 0-7 skill, 8 nuke)
# source 58a96c22d46af0dc
# won at step 2831 with 135 seconds left; ends at step 2867 with 133 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
141 3 2
741 4 0
1274 7 0
1311 2 2
1353 5 1
