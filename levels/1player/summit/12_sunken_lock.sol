# Solution of "Sunken Lock": step action slot (action 0-7 skill, 8 nuke)
# source 77e93277c40f0e35
# won at step 896 with 69 seconds left
74 0 0
96 0 1
118 0 2
140 0 3
162 0 4
184 0 5
206 0 6
221 4 0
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
448 0 17
450 4 0
470 0 18
492 0 19
514 0 20
685 4 0
