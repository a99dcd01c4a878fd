# Solution of "Heart of fire": step action slot (action 0-7 skill, 8 nuke)
# source c32eb9e1608b3320
# won at step 3170 with 175 seconds left; ends at step 3211 with 173 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
191 3 2
527 4 0
852 4 0
1221 6 0
1646 4 0
1708 2 2
1796 5 1
