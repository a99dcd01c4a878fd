# Solution of "Treehouse": step action slot (action 0-7 skill, 8 nuke)
# source ebd4df1448773502
# won at step 3564 with 152 seconds left; ends at step 3624 with 148 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
178 4 0
765 4 1
1472 4 2
2353 5 3
