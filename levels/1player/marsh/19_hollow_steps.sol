# Solution of "Hollow Steps": step action slot (action 0-7 skill, 8 nuke)
# source c2e93bed641472d1
# won at step 1318 with 104 seconds left
72 0 0
112 0 2
116 0 1
152 0 4
156 0 3
192 0 6
196 0 5
232 0 8
236 0 7
272 0 10
276 0 9
292 7 0
312 0 12
316 0 11
352 0 14
356 0 13
392 0 16
396 0 15
472 6 0
868 5 0
984 2 0
