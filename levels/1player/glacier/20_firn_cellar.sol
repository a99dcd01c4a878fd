# Solution of "Firn cellar": step action slot (action 0-7 skill, 8 nuke)
# source 849e766befe104a1
# won at step 2585 with 210 seconds left; ends at step 3353 with 164 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
138 7 0
369 3 0
1027 5 3
1333 7 3
1486 4 3
2985 8 0
