# Solution of "Night furnace": step action slot (action 0-7 skill, 8 nuke)
# source 9e2c4c66ad35ada7
# won at step 2886 with 132 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
408 4 0
932 7 0
1335 4 0
1397 7 1
