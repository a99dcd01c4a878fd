# Solution of "Low Bend": step action slot (action 0-7 skill, 8 nuke)
# source e3927eacbc5223cd
# won at step 1087 with 58 seconds left
42 0 0
68 0 1
94 0 2
120 0 3
146 0 4
172 0 5
198 0 6
220 6 0
224 0 7
250 0 8
276 0 9
302 0 10
328 0 11
354 0 12
380 0 13
406 0 14
432 0 15
458 0 16
484 0 17
510 0 18
536 0 19
658 7 0
