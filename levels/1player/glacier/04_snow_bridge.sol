# Solution of "Snow bridge": step action slot (action 0-7 skill, 8 nuke)
# source 12e15f146a3f6081
# won at step 2793 with 137 seconds left; ends at step 2822 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
349 4 0
413 2 1
890 7 0
1571 2 2
