# Solution of "Lost Steps": step action slot (action 0-7 skill, 8 nuke)
# source 9a065a35f8367617
# won at step 878 with 130 seconds left
37 1 0
67 1 1
97 1 2
127 1 3
157 1 4
187 1 5
217 1 6
247 1 7
262 4 0
277 1 8
307 1 9
337 1 10
367 1 11
397 1 12
427 1 13
457 1 14
487 1 15
502 5 0
517 1 16
