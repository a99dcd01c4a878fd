# Solution of "Fallen log": step action slot (action 0-7 skill, 8 nuke)
# source c7e25ccc0f4dc337
# won at step 2249 with 169 seconds left; ends at step 2489 with 155 seconds left; narrowest action window 31 steps; trials won 20 and 20 of 20
398 5 0
