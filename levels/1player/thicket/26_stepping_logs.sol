# Solution of "Stepping logs": step action slot (action 0-7 skill, 8 nuke)
# source 9d4ad22c879f8200
# won at step 3201 with 173 seconds left; ends at step 3290 with 168 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
446 3 1
506 4 0
836 4 0
1187 4 0
1618 4 0
1810 2 1
