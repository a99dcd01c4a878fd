# Solution of "Dragon's breath": step action slot (action 0-7 skill, 8 nuke)
# source 31e67edff2c13d4b
# won at step 3190 with 174 seconds left; ends at step 3219 with 172 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
156 3 1
330 4 0
816 7 0
1002 4 0
1567 6 0
1622 2 1
