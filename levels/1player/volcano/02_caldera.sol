# Solution of "Caldera": step action slot (action 0-7 skill, 8 nuke)
# source dc3b129684951120
# won at step 2975 with 127 seconds left; ends at step 3010 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
392 4 0
882 4 0
1496 7 0
1527 7 1
