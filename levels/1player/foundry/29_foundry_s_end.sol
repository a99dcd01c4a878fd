# Solution of "Foundry's end": step action slot (action 0-7 skill, 8 nuke)
# source f07e1b8376d2ef0e
# won at step 2642 with 266 seconds left; ends at step 4105 with 180 seconds left; narrowest action window 32 steps; trials won 20 and 20 of 20
60 1 0
77 0 0
78 0 1
79 1 1
146 1 2
163 0 2
189 1 3
206 0 3
232 1 4
249 0 4
532 5 0
1203 7 0
3736 8 0
