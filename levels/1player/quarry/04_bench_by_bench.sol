# Solution of "Bench by bench": step action slot (action 0-7 skill, 8 nuke)
# source 0289f9dc505e4367
# won at step 2431 with 159 seconds left; ends at step 2743 with 140 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
88 7 0
1166 7 0
