# Solution of "Quarry's end": step action slot (action 0-7 skill, 8 nuke)
# source d7dc7f450d4f3765
# won at step 3392 with 162 seconds left; ends at step 3421 with 160 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
281 4 0
626 4 0
1156 6 0
1742 5 0
1806 2 1
