# Solution of "Lonely Pass": step action slot (action 0-7 skill, 8 nuke)
# source 46d9c0b28d01ae09
# won at step 999 with 123 seconds left
37 1 0
62 1 1
87 1 2
112 1 3
137 1 4
162 1 5
187 1 6
212 1 7
215 4 0
237 1 8
262 1 9
287 1 10
312 1 11
337 1 12
362 1 13
387 1 14
412 1 15
427 5 0
437 1 16
462 1 17
487 1 18
512 1 19
550 5 0
