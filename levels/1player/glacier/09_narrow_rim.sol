# Solution of "Narrow Rim": step action slot (action 0-7 skill, 8 nuke)
# source 65e32fa3244b2c68
# won at step 739 with 138 seconds left
44 0 0
71 0 1
98 0 2
125 0 3
152 0 4
162 4 0
179 0 5
206 0 6
233 0 7
260 0 8
287 0 9
314 0 10
341 0 11
368 0 12
395 0 13
422 0 14
426 7 0
449 0 15
476 0 16
