# Solution of "Hot spring": step action slot (action 0-7 skill, 8 nuke)
# source 68858ef325372c69
# won at step 2963 with 127 seconds left; ends at step 2992 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
354 4 0
854 4 0
1350 4 0
1412 2 1
