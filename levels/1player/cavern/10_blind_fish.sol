# Solution of "Blind fish": step action slot (action 0-7 skill, 8 nuke)
# source 87f057ec15df3308
# won at step 2772 with 139 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
121 3 1
337 4 0
846 7 0
1251 6 0
1311 2 1
