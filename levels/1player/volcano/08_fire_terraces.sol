# Solution of "Fire terraces": step action slot (action 0-7 skill, 8 nuke)
# source c7a53c54cb308425
# won at step 3074 with 301 seconds left; ends at step 4533 with 215 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
508 6 0
1196 6 0
1874 5 0
