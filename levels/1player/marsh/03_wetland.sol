# Solution of "Wetland": step action slot (action 0-7 skill, 8 nuke)
# source c6b6a115580f4567
# won at step 2515 with 154 seconds left; ends at step 2540 with 152 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
368 4 0
890 7 0
924 2 1
2084 2 2
