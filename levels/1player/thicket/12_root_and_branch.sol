# Solution of "Root and branch": step action slot (action 0-7 skill, 8 nuke)
# source b9e820fc453befb7
# won at step 2611 with 148 seconds left; ends at step 2676 with 144 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
333 6 0
1040 4 0
1341 6 0
