# Solution of "Low Bend": step action slot (action 0-7 skill, 8 nuke)
# source 614554efb7a91884
# won at step 1263 with 107 seconds left
42 0 0
62 0 1
82 0 2
102 0 3
122 0 4
142 0 5
162 0 6
182 0 7
202 0 8
220 6 0
222 0 9
242 0 10
262 0 11
282 0 12
302 0 13
322 0 14
342 0 15
362 0 16
382 0 17
402 0 18
658 7 0
813 2 0
