# Solution of "Long Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 176013f0dc00289c
# won at step 1183 with 112 seconds left
43 0 0
70 0 1
97 0 2
124 0 3
151 0 4
178 0 5
205 0 6
209 7 0
232 0 7
259 0 8
286 0 9
313 0 10
340 0 11
367 0 12
394 0 13
416 6 0
421 0 14
448 0 15
475 0 16
502 0 17
813 5 0
