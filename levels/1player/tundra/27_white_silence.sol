# Solution of "White silence": step action slot (action 0-7 skill, 8 nuke)
# source 4387580c6095030e
# won at step 3154 with 176 seconds left; ends at step 3179 with 175 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
117 3 1
256 4 0
580 4 0
968 6 0
1024 2 1
1995 2 2
2416 6 0
