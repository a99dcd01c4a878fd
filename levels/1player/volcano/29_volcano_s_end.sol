# Solution of "Volcano's end": step action slot (action 0-7 skill, 8 nuke)
# source 36590367a37eaf53
# won at step 3420 with 160 seconds left; ends at step 3449 with 159 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
89 0 0
334 4 0
783 7 0
1117 4 0
1425 4 0
1850 7 0
1895 7 1
