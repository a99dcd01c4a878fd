# Solution of "Wrong way round": step action slot (action 0-7 skill, 8 nuke)
# source 81da77c52b710600
# won at step 2283 with 107 seconds left; ends at step 2383 with 101 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
453 6 0
999 6 0
