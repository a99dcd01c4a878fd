# Solution of "Rusty Rim": step action slot (action 0-7 skill, 8 nuke)
# source 802737acebf5b88c
# won at step 1059 with 119 seconds left
43 0 0
69 0 1
95 0 2
121 0 3
147 0 4
173 0 5
178 5 0
199 0 6
225 0 7
251 0 8
277 0 9
303 0 10
324 7 0
329 0 11
355 0 12
381 0 13
407 0 14
433 0 15
459 0 16
485 0 17
510 7 0
511 0 18
537 0 19
563 0 20
660 5 0
