# Solution of "Mangroves": step action slot (action 0-7 skill, 8 nuke)
# source b268004b1dafd4f2
# won at step 3047 with 122 seconds left; ends at step 3076 with 121 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
313 4 0
829 7 0
1031 4 0
1479 6 0
1531 2 1
