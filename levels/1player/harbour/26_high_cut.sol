# Solution of "High Cut": step action slot (action 0-7 skill, 8 nuke)
# source 49b2397f495ed3b9
# won at step 1074 with 118 seconds left
37 1 0
71 1 1
105 1 2
139 1 3
173 1 4
207 1 5
241 1 6
275 1 7
302 5 0
309 1 8
343 1 9
377 1 10
411 1 11
445 1 12
472 4 0
479 1 13
