# Solution of "Crystal curtain": step action slot (action 0-7 skill, 8 nuke)
# source 8bf69c2d14d2453f
# won at step 2386 with 161 seconds left; ends at step 2514 with 154 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
407 5 0
