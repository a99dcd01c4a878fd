# Solution of "Deepest hall": step action slot (action 0-7 skill, 8 nuke)
# source ea979ae1df3d2b6b
# won at step 3043 with 123 seconds left; ends at step 3078 with 121 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
89 0 0
400 7 0
760 6 0
1305 4 0
1585 7 0
1627 7 1
