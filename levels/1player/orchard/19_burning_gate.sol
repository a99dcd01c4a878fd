# Solution of "Burning Gate": step action slot (action 0-7 skill, 8 nuke)
# source 06064db4826ab874
# won at step 1513 with 93 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
254 1 7
277 5 0
285 1 8
316 1 9
347 1 10
378 1 11
409 1 12
440 1 13
441 5 0
471 1 14
502 1 15
533 1 16
564 1 17
605 5 0
706 5 0
