# Solution of "Long Chute": step action slot (action 0-7 skill, 8 nuke)
# source 711c69b0c5571d81
# won at step 985 with 184 seconds left
42 0 0
68 0 1
96 0 2
122 0 3
150 0 4
176 0 5
204 0 6
230 0 7
231 7 0
258 0 8
284 0 9
312 0 10
338 0 11
365 6 0
366 0 12
392 0 13
420 0 14
446 0 15
474 0 16
500 0 17
528 0 18
554 0 19
582 0 20
756 4 0
