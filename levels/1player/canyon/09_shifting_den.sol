# Solution of "Shifting Den": step action slot (action 0-7 skill, 8 nuke)
# source 8935ad028d76016d
# won at step 811 with 134 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
241 5 0
253 1 8
280 1 9
307 1 10
334 1 11
356 5 0
361 1 12
388 1 13
415 1 14
442 1 15
458 5 0
469 1 16
