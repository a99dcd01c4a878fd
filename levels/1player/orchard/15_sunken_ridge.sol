# Solution of "Sunken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 69ad69371beffc04
# won at step 1169 with 113 seconds left
42 0 0
71 0 1
102 0 2
131 0 3
162 0 4
191 0 5
222 0 6
230 2 0
251 0 7
282 0 8
311 0 9
342 0 10
371 0 11
402 0 12
431 0 13
432 5 1
462 0 14
491 0 15
522 0 16
551 0 17
582 0 18
597 2 1
611 0 19
1421 8 0
