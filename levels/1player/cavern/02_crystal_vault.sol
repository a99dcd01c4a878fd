# Solution of "Crystal vault": step action slot (action 0-7 skill, 8 nuke)
# source f66b15be78f7207a
# won at step 2860 with 133 seconds left; ends at step 2895 with 131 seconds left; narrowest action window 48 steps; trials won 20 and 20 of 20
60 0 0
537 6 0
1396 7 0
1431 7 1
