# Solution of "Echo wall": step action slot (action 0-7 skill, 8 nuke)
# source 5323d20b2dedfb78
# won at step 2569 with 150 seconds left; ends at step 2604 with 148 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
554 4 0
1120 4 0
1182 7 1
