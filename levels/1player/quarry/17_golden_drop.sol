# Solution of "Golden Drop": step action slot (action 0-7 skill, 8 nuke)
# source aa0f577d9c9c414a
# won at step 748 with 78 seconds left
75 0 0
103 0 1
131 0 2
159 0 3
187 0 4
215 0 5
243 0 6
244 5 0
271 0 7
299 0 8
327 0 9
355 0 10
370 4 0
383 0 11
411 0 12
439 0 13
467 0 14
1056 8 0
