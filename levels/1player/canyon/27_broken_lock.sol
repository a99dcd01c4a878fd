# Solution of "Broken Lock": step action slot (action 0-7 skill, 8 nuke)
# source 1a0730a630bf42b5
# won at step 973 with 64 seconds left
37 1 0
67 1 1
97 1 2
127 1 3
157 1 4
187 1 5
217 1 6
247 1 7
277 1 8
307 1 9
337 1 10
358 4 0
367 1 11
397 1 12
427 1 13
457 1 14
487 1 15
517 1 16
547 1 17
595 5 0
