# Solution of "Hollow Channel": step action slot (action 0-7 skill, 8 nuke)
# source 1fe13e6ac7c48032
# won at step 987 with 184 seconds left
71 0 0
101 0 1
131 0 2
161 0 3
191 0 4
216 4 0
221 0 5
251 0 6
281 0 7
311 0 8
341 0 9
371 0 10
401 0 11
431 0 12
435 4 0
461 0 13
491 0 14
521 0 15
551 0 16
581 0 17
698 7 0
