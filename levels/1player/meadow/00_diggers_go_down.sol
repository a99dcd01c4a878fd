# Solution of "Diggers go down": step action slot (action 0-7 skill, 8 nuke)
# source 8eea525bd1b91ede
# won at step 1461 with 96 seconds left; ends at step 1517 with 92 seconds left; narrowest action window 86 steps; trials won 20 and 20 of 20
709 7 0
