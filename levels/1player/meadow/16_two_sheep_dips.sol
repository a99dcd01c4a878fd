# Solution of "Two sheep dips": step action slot (action 0-7 skill, 8 nuke)
# source 316e2fcaf8670ac3
# won at step 970 with 125 seconds left; ends at step 997 with 123 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
119 2 0
550 2 1
