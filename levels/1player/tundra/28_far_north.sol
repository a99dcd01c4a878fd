# Solution of "Far north": step action slot (action 0-7 skill, 8 nuke)
# source a9188525d81b67da
# won at step 3266 with 169 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
156 3 1
369 4 0
761 4 0
1192 6 0
1649 4 0
1711 2 1
