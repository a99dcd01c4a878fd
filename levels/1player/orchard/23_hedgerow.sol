# Solution of "Hedgerow": step action slot (action 0-7 skill, 8 nuke)
# source a53cfe7f9759e229
# won at step 2949 with 128 seconds left; ends at step 2990 with 126 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
159 3 1
409 4 0
971 7 0
1329 4 0
1397 2 1
