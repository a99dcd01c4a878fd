# Solution of "Arroyo": step action slot (action 0-7 skill, 8 nuke)
# source f61bd9ec16158403
# won at step 3003 with 125 seconds left; ends at step 3039 with 123 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
366 6 0
1035 4 0
1502 6 0
1548 2 1
