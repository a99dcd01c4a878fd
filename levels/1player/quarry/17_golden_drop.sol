# Solution of "Golden Drop": step action slot (action 0-7 skill, 8 nuke)
# source 1f140739381fec7b
# won at step 646 with 84 seconds left
75 0 0
112 0 1
149 0 2
186 0 3
223 0 4
243 5 0
260 0 5
297 0 6
334 0 7
371 0 8
408 0 9
445 0 10
482 0 11
519 0 12
556 0 13
593 0 14
