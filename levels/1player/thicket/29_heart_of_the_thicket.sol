# Solution of "Heart of the thicket": step action slot (action 0-7 skill, 8 nuke)
# source f69f263e6d8de8db
# won at step 3647 with 267 seconds left; ends at step 4792 with 200 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
342 7 1
359 4 0
1385 4 2
1623 5 3
1783 4 4
3215 5 6
4853 8 0
