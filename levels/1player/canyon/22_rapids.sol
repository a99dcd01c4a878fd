# Solution of "Rapids": step action slot (action 0-7 skill, 8 nuke)
# source 7f5bebd683c7f01a
# won at step 2674 with 144 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
122 3 1
481 4 0
1122 7 0
1159 2 1
