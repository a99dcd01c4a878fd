# Solution of "Sunken Lock": step action slot (action 0-7 skill, 8 nuke)
# source e4d6cbced15a1cc5
# won at step 891 with 129 seconds left
74 0 0
93 0 1
112 0 2
131 0 3
150 0 4
169 0 5
188 0 6
207 0 7
220 7 0
226 0 8
245 0 9
264 0 10
283 0 11
302 0 12
321 0 13
340 0 14
359 0 15
378 0 16
395 7 0
397 0 17
416 0 18
435 0 19
454 0 20
473 0 21
564 5 0
