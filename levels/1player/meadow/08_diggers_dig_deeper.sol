# Solution of "Diggers dig deeper": step action slot (action 0-7 skill, 8 nuke)
# source 5cc6b163d91e10e4
# won at step 1574 with 89 seconds left; ends at step 1630 with 86 seconds left; narrowest action window 54 steps; trials won 20 and 20 of 20
506 7 0
875 7 0
