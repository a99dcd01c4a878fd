# Solution of "Hollow Channel": step action slot (action 0-7 skill, 8 nuke)
# source 62cd8d9f0d7a0c00
# won at step 1641 with 85 seconds left
71 0 0
101 0 1
131 0 2
161 0 3
191 0 4
221 0 5
251 0 6
261 6 0
281 0 7
311 0 8
341 0 9
371 0 10
401 0 11
431 0 12
461 0 13
491 0 14
521 0 15
551 0 16
581 0 17
611 0 18
641 0 19
660 6 0
671 0 20
701 0 21
1066 5 0
