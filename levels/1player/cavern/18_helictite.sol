# Solution of "Helictite": step action slot (action 0-7 skill, 8 nuke)
# source 1b1c4838260634e9
# won at step 3096 with 179 seconds left; ends at step 3130 with 177 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
377 6 0
1033 4 0
1563 7 0
1594 2 1
