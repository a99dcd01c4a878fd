# Solution of "Flooded burrow": step action slot (action 0-7 skill, 8 nuke)
# source 20c7f8622643c656
# won at step 2519 with 153 seconds left; ends at step 2548 with 152 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
120 3 1
486 4 0
929 4 0
991 2 1
