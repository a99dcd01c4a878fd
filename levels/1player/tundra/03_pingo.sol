# Solution of "Pingo": step action slot (action 0-7 skill, 8 nuke)
# source af3651a3db4eaedb
# won at step 3643 with 147 seconds left; ends at step 3668 with 146 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
302 4 0
738 6 0
1431 7 0
1465 2 1
2717 2 2
