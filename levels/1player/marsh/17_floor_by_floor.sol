# Solution of "Floor by floor": step action slot (action 0-7 skill, 8 nuke)
# source b812979d67570600
# won at step 2598 with 209 seconds left; ends at step 3104 with 179 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
95 7 0
208 5 0
976 6 0
