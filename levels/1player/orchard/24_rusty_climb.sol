# Solution of "Rusty Climb": step action slot (action 0-7 skill, 8 nuke)
# source c2f3605de220ab1f
# won at step 885 with 130 seconds left
72 0 0
91 0 1
110 0 2
129 0 3
148 0 4
167 0 5
186 0 6
205 0 7
221 7 0
224 0 8
243 0 9
262 0 10
281 0 11
300 0 12
319 0 13
338 0 14
357 0 15
376 0 16
393 7 0
395 0 17
414 0 18
433 0 19
452 0 20
564 5 0
626 5 0
