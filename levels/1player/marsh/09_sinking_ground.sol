# Solution of "Sinking ground": step action slot (action 0-7 skill, 8 nuke)
# source 27fd5576dc762835
# won at step 2714 with 142 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
108 3 1
403 7 0
783 7 0
1160 6 0
1217 2 1
