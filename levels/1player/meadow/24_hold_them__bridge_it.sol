# Solution of "Hold them, bridge it": step action slot (action 0-7 skill, 8 nuke)
# source e471d21658c3d38a
# won at step 2123 with 117 seconds left; ends at step 2170 with 114 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
104 3 1
666 4 0
728 2 1
