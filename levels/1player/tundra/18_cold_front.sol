# Solution of "Cold front": step action slot (action 0-7 skill, 8 nuke)
# source 22105d46b09c4c6c
# won at step 2969 with 127 seconds left; ends at step 3003 with 125 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
139 3 1
348 4 0
778 7 0
970 4 0
1430 6 0
1484 2 1
