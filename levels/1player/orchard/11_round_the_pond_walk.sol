# Solution of "Round the pond walk": step action slot (action 0-7 skill, 8 nuke)
# source b562b51f5d8a842c
# won at step 2436 with 158 seconds left; ends at step 2974 with 127 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
619 7 0
1468 5 0
1839 7 0
