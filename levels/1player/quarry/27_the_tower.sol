# Solution of "The tower": step action slot (action 0-7 skill, 8 nuke)
# source bfce2c19947b148e
# won at step 2115 with 177 seconds left; ends at step 2398 with 161 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
127 4 0
372 4 0
617 4 0
904 3 1
934 4 0
1134 2 1
