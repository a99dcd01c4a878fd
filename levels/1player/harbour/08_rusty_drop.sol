# Solution of "Rusty Drop": step action slot (action 0-7 skill, 8 nuke)
# source 0558d07bfcbe317f
# won at step 971 with 124 seconds left
37 1 0
72 1 1
107 1 2
142 1 3
177 1 4
212 1 5
247 1 6
282 1 7
301 4 0
317 1 8
352 1 9
387 1 10
422 1 11
457 1 12
492 1 13
584 2 0
1258 8 0
