# Solution of "Hoodoo": step action slot (action 0-7 skill, 8 nuke)
# source 07e56271a703b535
# won at step 2734 with 141 seconds left; ends at step 2763 with 139 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
156 3 1
502 6 0
1217 4 0
1279 2 1
