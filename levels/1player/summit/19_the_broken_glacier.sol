# Solution of "The broken glacier": step action slot (action 0-7 skill, 8 nuke)
# source 681219403e97be5c
# won at step 3047 with 182 seconds left; ends at step 3110 with 179 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
208 4 0
495 4 0
783 4 0
1070 4 0
1358 4 0
1651 4 0
1849 2 1
