# Solution of "The cornice": step action slot (action 0-7 skill, 8 nuke)
# source 940ae4694638bdff
# won at step 2436 with 158 seconds left; ends at step 2620 with 147 seconds left; narrowest action window 7 steps; trials won 20 and 20 of 20
517 5 0
