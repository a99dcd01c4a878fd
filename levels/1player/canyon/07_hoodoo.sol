# Solution of "Hoodoo": step action slot (action 0-7 skill, 8 nuke)
# source c19da24278dfd156
# won at step 2691 with 143 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
120 3 1
464 6 0
1183 4 0
1245 2 1
