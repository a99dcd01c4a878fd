# Solution of "Volcano's end": step action slot (action 0-7 skill, 8 nuke)
# source 214e578ef5075aaf
# won at step 3419 with 160 seconds left; ends at step 3448 with 159 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
333 4 0
782 7 0
1116 4 0
1424 4 0
1849 7 0
1894 7 1
