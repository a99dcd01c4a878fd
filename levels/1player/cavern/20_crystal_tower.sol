# Solution of "Crystal tower": step action slot (action 0-7 skill, 8 nuke)
# source 76159518620c7275
# won at step 1858 with 192 seconds left; ends at step 2525 with 153 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
140 3 1
486 4 0
636 2 1
1270 0 2
1302 0 3
1334 0 4
1366 0 5
1398 0 6
1430 0 7
2256 8 0
