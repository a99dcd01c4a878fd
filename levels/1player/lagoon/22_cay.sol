# Solution of "Cay": step action slot (action 0-7 skill, 8 nuke)
# source 87940ea24b8dd1e1
# won at step 3092 with 180 seconds left; ends at step 3117 with 178 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
153 3 1
410 6 0
1055 4 0
1560 4 0
1614 2 1
