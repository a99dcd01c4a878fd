# Solution of "Rock face": step action slot (action 0-7 skill, 8 nuke)
# source 14f5ca34227339ba
# won at step 2598 with 149 seconds left; ends at step 2627 with 147 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
122 3 1
477 4 0
1056 4 0
1119 2 1
