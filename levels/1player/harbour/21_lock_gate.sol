# Solution of "Lock gate": step action slot (action 0-7 skill, 8 nuke)
# source efbb171bbee8b31c
# won at step 2763 with 139 seconds left; ends at step 2820 with 136 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
323 3 1
340 4 0
607 4 0
874 4 0
1372 4 0
1561 2 1
