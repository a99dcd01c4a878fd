# Solution of "Midnight sun": step action slot (action 0-7 skill, 8 nuke)
# source 1cfd17e2a702c6a2
# won at step 3193 with 174 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
370 4 0
773 4 0
1052 4 0
1674 7 0
1711 7 1
