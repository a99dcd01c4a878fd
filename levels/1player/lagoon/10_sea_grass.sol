# Solution of "Sea grass": step action slot (action 0-7 skill, 8 nuke)
# source 7551c3adbfe1c0da
# won at step 3197 with 174 seconds left; ends at step 3234 with 171 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
154 3 1
402 6 0
1090 4 0
1664 7 0
1694 2 1
