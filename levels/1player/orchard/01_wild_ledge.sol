# Solution of "Wild Ledge": step action slot (action 0-7 skill, 8 nuke)
# source b9483589233c3e2b
# won at step 1012 with 62 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
254 1 7
264 2 0
285 1 8
316 1 9
347 1 10
378 1 11
409 1 12
440 1 13
471 1 14
499 5 1
617 5 1
