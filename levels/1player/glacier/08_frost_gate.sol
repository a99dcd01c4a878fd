# Solution of "Frost gate": step action slot (action 0-7 skill, 8 nuke)
# source 71a77a0286cfddf2
# won at step 4015 with 185 seconds left; ends at step 4041 with 184 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
340 6 0
1016 4 0
2167 2 1
