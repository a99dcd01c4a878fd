# Solution of "The apple loft": step action slot (action 0-7 skill, 8 nuke)
# source df90c1eb79d82739
# won at step 3124 with 178 seconds left; ends at step 3225 with 172 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
149 3 1
580 4 0
828 4 0
1127 7 0
2027 2 1
