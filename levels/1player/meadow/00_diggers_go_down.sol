# Solution of "Diggers go down": step action slot (action 0-7 skill, 8 nuke)
# source 2349ca01b138bdf7
# won at step 1461 with 96 seconds left; ends at step 1517 with 92 seconds left; narrowest action window 79 steps; trials won 20 and 20 of 20
709 7 0
