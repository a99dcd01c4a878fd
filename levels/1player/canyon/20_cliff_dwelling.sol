# Solution of "Cliff dwelling": step action slot (action 0-7 skill, 8 nuke)
# source afcda0c4f61e198c
# won at step 2996 with 125 seconds left; ends at step 3031 with 123 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
381 4 0
865 6 0
1553 7 0
1609 7 1
