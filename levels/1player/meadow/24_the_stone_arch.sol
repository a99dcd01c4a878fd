# Solution of "The stone arch": step action slot (action 0-7 skill, 8 nuke)
# source b8b26d6a32cd01d2
# won at step 2327 with 105 seconds left; ends at step 2427 with 99 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
191 1 0
234 1 1
277 1 2
320 1 3
363 1 4
462 5 0
