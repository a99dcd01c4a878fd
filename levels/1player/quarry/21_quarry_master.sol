# Solution of "Quarry master": step action slot (action 0-7 skill, 8 nuke)
# source cd1d43b4a8fb0fdd
# won at step 2976 with 127 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
296 7 0
621 4 0
1057 6 0
1614 5 0
