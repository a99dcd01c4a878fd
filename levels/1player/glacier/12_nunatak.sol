# Solution of "Nunatak": step action slot (action 0-7 skill, 8 nuke)
# source cd3e73da4717ad86
# won at step 2043 with 121 seconds left; ends at step 2103 with 118 seconds left; narrowest action window 35 steps; trials won 20 and 20 of 20
116 0 0
180 0 1
192 0 3
203 0 2
271 0 4
306 0 5
320 0 6
371 0 7
400 0 8
440 0 9
483 0 10
510 0 12
515 0 11
584 0 13
607 0 14
633 0 15
678 0 16
755 4 0
1324 7 0
