# Solution of "Last Lock": step action slot (action 0-7 skill, 8 nuke)
# source 6865cd7a3594b283
# won at step 550 with 149 seconds left
73 0 0
133 0 1
145 0 2
205 0 3
217 0 4
228 5 0
277 0 5
289 0 6
349 0 7
361 0 8
421 0 9
433 0 10
493 0 11
