# Solution of "Steam hammer": step action slot (action 0-7 skill, 8 nuke)
# source 4609b81e5e9ba31e
# won at step 2388 with 161 seconds left; ends at step 2492 with 155 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
374 7 0
683 4 0
1125 7 0
1460 5 0
