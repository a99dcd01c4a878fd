# Solution of "Vent field": step action slot (action 0-7 skill, 8 nuke)
# source 17a8dd4c7bf63b24
# won at step 3634 with 328 seconds left; ends at step 3691 with 324 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
84 7 0
359 7 0
740 7 0
1115 4 0
1351 3 1
1413 2 1
