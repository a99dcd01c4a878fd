# Solution of "Climbing roots": step action slot (action 0-7 skill, 8 nuke)
# source 49fbe0151001e199
# won at step 711 with 140 seconds left
42 0 0
77 0 1
112 0 2
147 0 3
182 0 4
212 7 0
217 0 5
252 0 6
287 0 7
322 0 8
357 0 9
362 5 0
392 0 10
427 0 11
