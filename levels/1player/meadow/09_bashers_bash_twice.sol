# Solution of "Bashers bash twice": step action slot (action 0-7 skill, 8 nuke)
# source b3f462fa2bd04ee6
# won at step 2191 with 113 seconds left; ends at step 2289 with 107 seconds left; narrowest action window 19 steps; trials won 20 and 19 of 20
461 5 0
895 5 0
