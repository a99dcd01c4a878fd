# Solution of "Cave river": step action slot (action 0-7 skill, 8 nuke)
# source 150cb43f8017fc12
# won at step 2819 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
120 3 1
341 4 0
711 4 0
1313 7 0
1343 2 1
