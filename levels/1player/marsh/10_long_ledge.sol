# Solution of "Long Ledge": step action slot (action 0-7 skill, 8 nuke)
# source c8c3ac58cfd0e3d9
# won at step 806 with 134 seconds left
73 0 0
102 0 1
131 0 2
160 0 3
182 5 0
189 0 4
214 6 0
218 0 5
247 0 6
276 0 7
305 0 8
334 0 9
363 0 10
392 0 11
421 0 12
450 0 13
479 0 14
508 0 15
537 0 16
