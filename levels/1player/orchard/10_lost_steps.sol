# Solution of "Lost Steps": step action slot (action 0-7 skill, 8 nuke)
# source 04c92dd80c86e7ae
# won at step 975 with 64 seconds left
37 1 0
69 1 1
101 1 2
133 1 3
165 1 4
197 1 5
229 1 6
261 1 7
293 1 8
319 2 0
325 1 9
357 1 10
389 1 11
421 1 12
453 1 13
485 1 14
557 5 1
