# Solution of "Kelp": step action slot (action 0-7 skill, 8 nuke)
# source 49727f5b6de9adda
# won at step 2921 with 130 seconds left; ends at step 2955 with 128 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
141 3 1
351 7 0
665 4 0
1100 7 0
1401 6 0
1451 2 1
