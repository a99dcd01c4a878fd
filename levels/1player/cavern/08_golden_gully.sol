# Solution of "Golden Gully": step action slot (action 0-7 skill, 8 nuke)
# source 88072c9fae5d13de
# won at step 1317 with 44 seconds left
43 0 0
70 0 1
97 0 2
124 0 3
151 0 4
178 0 5
205 0 6
216 4 0
232 0 7
259 0 8
286 0 9
313 0 10
340 0 11
367 0 12
394 0 13
421 0 14
448 0 15
475 0 16
502 0 17
528 7 0
529 0 18
556 0 19
774 7 0
957 2 0
