# Solution of "Mudflat": step action slot (action 0-7 skill, 8 nuke)
# source 9dc0f55068b44b73
# won at step 2872 with 133 seconds left; ends at step 2898 with 131 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
118 3 1
428 7 0
829 4 0
898 2 1
2118 2 2
