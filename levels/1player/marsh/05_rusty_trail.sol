# Solution of "Rusty Trail": step action slot (action 0-7 skill, 8 nuke)
# source f2f18e1b1bf02dce
# won at step 1245 with 108 seconds left
37 1 0
67 1 1
97 1 2
127 1 3
157 1 4
187 1 5
217 1 6
247 1 7
277 1 8
287 5 0
307 1 9
337 1 10
367 1 11
397 1 12
427 1 13
457 1 14
468 4 0
487 1 15
740 5 0
