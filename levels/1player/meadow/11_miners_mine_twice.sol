# Solution of "Miners mine twice": step action slot (action 0-7 skill, 8 nuke)
# source 348461f954d9b9f8
# won at step 2537 with 152 seconds left; ends at step 2620 with 147 seconds left; narrowest action window 79 steps; trials won 20 and 20 of 20
477 6 0
1048 6 0
