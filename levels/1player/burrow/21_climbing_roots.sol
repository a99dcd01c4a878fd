# Solution of "Climbing roots": step action slot (action 0-7 skill, 8 nuke)
# source d145d0efb0cea9f0
# won at step 751 with 77 seconds left
42 0 0
77 0 1
112 0 2
147 0 3
182 0 4
217 0 5
252 0 6
254 7 0
287 0 7
322 0 8
357 0 9
392 0 10
408 5 0
427 0 11
