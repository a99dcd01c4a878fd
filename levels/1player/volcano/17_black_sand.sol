# Solution of "Black sand": step action slot (action 0-7 skill, 8 nuke)
# source 4a709f4c6927b815
# won at step 3369 with 283 seconds left; ends at step 3520 with 275 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
78 7 0
692 6 0
1140 5 0
1419 5 0
1685 4 0
1869 4 19
