# Solution of "Ice caves": step action slot (action 0-7 skill, 8 nuke)
# source 68c7839f778c2305
# won at step 2833 with 195 seconds left; ends at step 3065 with 181 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
524 5 0
881 7 0
1491 5 0
