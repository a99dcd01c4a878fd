# Solution of "Nunatak": step action slot (action 0-7 skill, 8 nuke)
# source ce940961f179dd6a
# won at step 1871 with 132 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
70 0 0
98 0 1
145 0 2
205 0 3
235 0 4
238 0 5
263 0 6
333 0 7
341 0 8
411 0 9
437 0 11
441 0 10
504 0 12
505 0 13
551 0 14
627 0 15
649 0 16
667 4 0
1221 7 0
