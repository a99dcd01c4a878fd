# Solution of "Dry wash": step action slot (action 0-7 skill, 8 nuke)
# source dbfb23993815a408
# won at step 2766 with 139 seconds left; ends at step 2796 with 137 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
369 4 0
434 2 1
975 7 0
1629 2 2
