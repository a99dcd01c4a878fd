# Solution of "Long tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 1a9b1906aa18e5a0
# won at step 2532 with 153 seconds left; ends at step 2660 with 145 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
531 7 0
1052 5 0
