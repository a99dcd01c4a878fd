# Solution of "Dry stream": step action slot (action 0-7 skill, 8 nuke)
# source b3657e8b88ac43ba
# won at step 2964 with 127 seconds left; ends at step 3001 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
116 3 1
346 4 0
837 4 0
1383 5 0
1425 2 1
