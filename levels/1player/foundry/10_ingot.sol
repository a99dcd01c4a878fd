# Solution of "Ingot": step action slot (action 0-7 skill, 8 nuke)
# source 6e2ed0cabfad8386
# won at step 3034 with 123 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
107 3 1
332 4 0
854 6 0
1510 4 0
1564 2 1
