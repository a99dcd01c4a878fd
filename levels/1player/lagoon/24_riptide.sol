# Solution of "Riptide": step action slot (action 0-7 skill, 8 nuke)
# source 4f14035a369bb54e
# won at step 2860 with 133 seconds left; ends at step 2895 with 131 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
317 4 0
758 7 0
960 4 0
1419 6 0
1480 7 1
