# Solution of "Golden Gully": step action slot (action 0-7 skill, 8 nuke)
# source dc3d326103750028
# won at step 1099 with 57 seconds left
73 0 0
93 0 1
113 0 2
133 0 3
153 0 4
173 0 5
193 0 6
213 0 7
233 0 8
245 4 0
253 0 9
273 0 10
293 0 11
313 0 12
333 0 13
353 0 14
373 0 15
393 0 16
413 0 17
433 0 18
453 0 19
473 0 20
493 0 21
557 7 0
803 7 0
