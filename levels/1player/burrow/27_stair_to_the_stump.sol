# Solution of "Stair to the stump": step action slot (action 0-7 skill, 8 nuke)
# source bf735bcefed4b71d
# won at step 1408 with 159 seconds left; ends at step 2179 with 113 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
260 4 1
476 3 0
492 4 7
723 4 13
1811 8 0
