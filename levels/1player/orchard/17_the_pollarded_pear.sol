# Solution of "The pollarded pear": step action slot (action 0-7 skill, 8 nuke)
# source 7677a97269650f01
# won at step 1470 with 215 seconds left; ends at step 2991 with 126 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
260 5 0
487 0 0
1017 0 1
1079 0 2
1141 0 3
2621 8 0
