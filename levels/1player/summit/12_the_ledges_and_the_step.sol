# Solution of "The ledges and the step": step action slot (action 0-7 skill, 8 nuke)
# source 9c84d90b04789288
# won at step 3476 with 217 seconds left; ends at step 3828 with 196 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
180 7 0
536 7 0
1568 7 0
1914 4 0
2177 4 0
2446 4 0
