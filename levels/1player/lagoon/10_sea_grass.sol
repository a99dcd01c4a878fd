# Solution of "Sea grass": step action slot (action 0-7 skill, 8 nuke)
# source 176b039c26f5e0db
# won at step 3134 with 177 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
114 3 1
388 6 0
1035 4 0
1607 7 0
1640 2 1
