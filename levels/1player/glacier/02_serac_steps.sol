# Solution of "Serac steps": step action slot (action 0-7 skill, 8 nuke)
# source 6e77af2385c6cb44
# won at step 3236 with 171 seconds left; ends at step 3363 with 164 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
329 4 0
1565 4 1
