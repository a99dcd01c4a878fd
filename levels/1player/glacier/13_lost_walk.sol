# Solution of "Lost Walk": step action slot (action 0-7 skill, 8 nuke)
# source 3737c95161595ab7
# won at step 652 with 143 seconds left
37 1 0
62 1 1
87 1 2
112 1 3
137 1 4
162 1 5
187 1 6
212 1 7
224 5 0
237 1 8
262 1 9
287 1 10
301 5 0
312 1 11
337 1 12
362 1 13
387 1 14
412 1 15
437 1 16
