# Solution of "Diggers dig deeper": step action slot (action 0-7 skill, 8 nuke)
# source ae7a9889810d5f9b
# won at step 1578 with 89 seconds left; ends at step 1634 with 85 seconds left; narrowest action window 54 steps; trials won 20 and 20 of 20
510 7 0
879 7 0
