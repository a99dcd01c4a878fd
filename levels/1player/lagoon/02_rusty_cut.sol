# Solution of "Rusty Cut": step action slot (action 0-7 skill, 8 nuke)
# source ff0118fd799452df
# won at step 1022 with 61 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
253 1 8
280 1 9
307 1 10
310 5 0
334 1 11
361 1 12
388 1 13
415 1 14
430 5 0
442 1 15
469 1 16
503 2 0
1301 8 0
