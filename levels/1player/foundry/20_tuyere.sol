# Solution of "Tuyere": step action slot (action 0-7 skill, 8 nuke)
# source df0bb212ba72681b
# won at step 3026 with 124 seconds left; ends at step 3060 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
345 7 0
658 4 0
1106 7 0
1423 6 0
1485 2 1
