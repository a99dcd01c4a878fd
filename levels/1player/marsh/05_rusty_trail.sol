# Solution of "Rusty Trail": step action slot (action 0-7 skill, 8 nuke)
# source 5efaaf93f4023280
# won at step 769 with 136 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
238 5 0
254 1 7
285 1 8
316 1 9
347 1 10
348 4 0
378 1 11
409 1 12
440 1 13
471 1 14
