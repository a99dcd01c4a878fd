# Solution of "Lonely Pass": step action slot (action 0-7 skill, 8 nuke)
# source 55517b5445f3085e
# won at step 1911 with 69 seconds left
37 1 0
59 1 1
81 1 2
103 1 3
125 1 4
147 1 5
169 1 6
191 1 7
213 1 8
235 1 9
257 1 10
279 1 11
280 2 0
301 1 12
323 1 13
345 1 14
367 1 15
389 1 16
411 1 17
433 1 18
455 1 19
477 1 20
491 4 1
743 4 1
987 5 1
