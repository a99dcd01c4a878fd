# Solution of "Steam hammer": step action slot (action 0-7 skill, 8 nuke)
# source 67101955c13db921
# won at step 2385 with 161 seconds left; ends at step 2489 with 155 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
371 7 0
680 4 0
1122 7 0
1457 5 0
