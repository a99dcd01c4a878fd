# Solution of "Windfall": step action slot (action 0-7 skill, 8 nuke)
# source 2c3cc757fe1e0db7
# won at step 2552 with 151 seconds left; ends at step 2588 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
113 3 1
456 4 0
1046 6 0
1106 2 1
