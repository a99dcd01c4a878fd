# Solution of "Narrow Shelf": step action slot (action 0-7 skill, 8 nuke)
# source e507ff1668f67b35
# won at step 760 with 77 seconds left
44 0 0
68 0 1
92 0 2
116 0 3
140 0 4
164 0 5
185 5 0
188 0 6
212 0 7
236 0 8
260 0 9
284 0 10
308 0 11
310 5 0
332 0 12
356 0 13
380 0 14
407 4 0
