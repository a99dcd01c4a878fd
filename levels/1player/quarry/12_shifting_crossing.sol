# Solution of "Shifting Crossing": step action slot (action 0-7 skill, 8 nuke)
# source a487e0e09fe7563d
# won at step 857 with 71 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
254 1 7
285 1 8
310 5 0
316 1 9
347 1 10
378 1 11
409 1 12
440 1 13
471 1 14
480 5 0
