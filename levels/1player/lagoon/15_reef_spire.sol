# Solution of "Reef spire": step action slot (action 0-7 skill, 8 nuke)
# source 6a98c615a2d88b37
# won at step 4589 with 332 seconds left; ends at step 4981 with 309 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
393 4 0
655 4 1
1515 4 2
1757 4 4
1777 4 3
2019 4 5
3121 4 6
3383 4 7
