# Solution of "Outrigger": step action slot (action 0-7 skill, 8 nuke)
# source aa4afd80c7215c44
# won at step 2236 with 110 seconds left; ends at step 2272 with 108 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
117 3 1
300 4 0
689 4 0
754 2 1
1143 7 0
1473 5 0
