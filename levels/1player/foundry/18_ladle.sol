# Solution of "Ladle": step action slot (action 0-7 skill, 8 nuke)
# source e7199d2bcdef4845
# won at step 2933 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
121 3 1
374 4 0
850 4 0
1403 7 0
1436 2 1
