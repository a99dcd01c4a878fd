# Solution of "Cold front": step action slot (action 0-7 skill, 8 nuke)
# source 6e1d0bff3c68e94d
# won at step 2972 with 127 seconds left; ends at step 3006 with 125 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
142 3 1
351 4 0
781 7 0
973 4 0
1433 6 0
1487 2 1
