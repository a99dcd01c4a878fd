# Solution of "Smugglers' cove": step action slot (action 0-7 skill, 8 nuke)
# source 0479529e24731a6d
# won at step 2190 with 113 seconds left; narrowest action window 30 steps; trials won 20 and 20 of 20
93 1 0
116 1 1
124 1 2
155 1 3
209 1 4
267 1 5
273 1 6
340 1 8
366 1 7
389 1 9
405 1 10
435 1 11
506 1 13
526 1 12
577 1 14
635 1 15
644 7 0
668 1 16
712 1 17
748 1 18
933 6 0
1389 7 0
