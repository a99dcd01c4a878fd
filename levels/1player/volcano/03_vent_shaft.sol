# Solution of "Vent shaft": step action slot (action 0-7 skill, 8 nuke)
# source dd9bff7b9fb7c508
# won at step 1298 with 225 seconds left; ends at step 1514 with 213 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
68 7 0
153 7 0
