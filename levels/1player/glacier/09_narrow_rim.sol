# Solution of "Narrow Rim": step action slot (action 0-7 skill, 8 nuke)
# source ad24acc073b10f84
# won at step 1371 with 101 seconds left
44 0 0
71 0 1
98 0 2
125 0 3
152 0 4
179 0 5
182 4 0
206 0 6
233 0 7
260 0 8
287 0 9
314 0 10
341 0 11
368 0 12
395 0 13
422 0 14
449 0 15
454 6 0
476 0 16
854 5 0
