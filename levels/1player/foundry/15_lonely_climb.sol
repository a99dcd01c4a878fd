# Solution of "Lonely Climb": step action slot (action 0-7 skill, 8 nuke)
# source bc0ad700c27cf4d8
# won at step 1846 with 133 seconds left
37 1 0
65 1 1
93 1 2
121 1 3
149 1 4
177 1 5
205 1 6
233 1 7
261 1 8
262 5 0
289 1 9
317 1 10
345 1 11
373 1 12
397 2 0
401 1 13
429 1 14
457 1 15
485 1 16
513 1 17
744 2 1
