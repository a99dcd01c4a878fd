# Solution of "Bulrush": step action slot (action 0-7 skill, 8 nuke)
# source 2a8e383279d80ac5
# won at step 3395 with 162 seconds left; ends at step 3650 with 147 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
143 3 2
596 4 0
974 6 0
1584 7 0
1635 2 2
1675 7 1
3398 8 0
