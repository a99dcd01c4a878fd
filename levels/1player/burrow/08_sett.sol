# Solution of "Sett": step action slot (action 0-7 skill, 8 nuke)
# source d23f00b5f7c8a0eb
# won at step 1857 with 132 seconds left; ends at step 1991 with 124 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
74 0 0
108 0 1
159 0 2
160 0 3
218 0 4
270 0 5
311 0 6
345 0 8
351 0 7
377 0 9
1012 5 0
