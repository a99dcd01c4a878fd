# Solution of "Sunken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 509fa49816fbb9a5
# won at step 1301 with 105 seconds left
42 0 0
61 0 1
82 0 2
101 0 3
122 0 4
141 0 5
162 0 6
181 0 7
202 0 8
221 0 9
230 2 0
242 0 10
261 0 11
282 0 12
301 0 13
322 0 14
341 0 15
362 0 16
381 0 17
402 0 18
421 0 19
422 5 1
