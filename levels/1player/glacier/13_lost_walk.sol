# Solution of "Lost Walk": step action slot (action 0-7 skill, 8 nuke)
# source d90c6f6f9606df2c
# won at step 799 with 75 seconds left
37 1 0
62 1 1
87 1 2
112 1 3
137 1 4
162 1 5
187 1 6
212 1 7
237 1 8
253 5 0
262 1 9
287 1 10
312 1 11
337 1 12
362 1 13
382 5 0
387 1 14
412 1 15
437 1 16
