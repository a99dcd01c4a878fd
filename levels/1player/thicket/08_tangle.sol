# Solution of "Tangle": step action slot (action 0-7 skill, 8 nuke)
# source 09145066d3343d93
# won at step 2465 with 157 seconds left; ends at step 2541 with 152 seconds left; narrowest action window 16 steps; trials won 19 and 20 of 20
356 2 0
834 7 1
1245 5 1
