# Solution of "Reef terrace": step action slot (action 0-7 skill, 8 nuke)
# source 3758b9fffa4df9e4
# won at step 2955 with 308 seconds left; ends at step 4492 with 217 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
749 4 0
2493 4 2
4123 8 0
