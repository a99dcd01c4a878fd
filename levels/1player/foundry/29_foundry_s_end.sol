# Solution of "Foundry's end": step action slot (action 0-7 skill, 8 nuke)
# source fd4956866e68a7c1
# won at step 3263 with 170 seconds left; ends at step 3300 with 167 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
118 3 1
276 4 0
751 6 0
1215 4 0
1732 7 0
1763 2 1
