# Solution of "Burrowed deep": step action slot (action 0-7 skill, 8 nuke)
# source 00a81e15364bea87
# won at step 1695 with 82 seconds left; ends at step 1783 with 77 seconds left; narrowest action window 57 steps; trials won 20 and 20 of 20
406 7 0
727 7 0
984 7 0
