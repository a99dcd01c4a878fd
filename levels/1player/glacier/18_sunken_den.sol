# Solution of "Sunken Den": step action slot (action 0-7 skill, 8 nuke)
# source 07bdf20f1b98ce67
# won at step 824 with 73 seconds left
74 0 0
96 0 1
118 0 2
140 0 3
162 0 4
184 0 5
206 0 6
223 2 0
228 0 7
250 0 8
272 0 9
294 0 10
316 0 11
338 0 12
360 0 13
382 0 14
404 0 15
426 0 16
440 5 1
448 0 17
517 5 1
