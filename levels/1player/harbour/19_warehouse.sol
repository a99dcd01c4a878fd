# Solution of "Warehouse": step action slot (action 0-7 skill, 8 nuke)
# source 56d2ac84ed8d5f18
# won at step 2610 with 148 seconds left; ends at step 2636 with 147 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
370 4 0
893 7 0
1208 6 0
1269 7 1
