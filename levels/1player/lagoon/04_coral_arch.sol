# Solution of "Coral arch": step action slot (action 0-7 skill, 8 nuke)
# source f28a4d31c5bba211
# won at step 1267 with 167 seconds left; ends at step 1562 with 150 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
351 5 0
626 4 0
