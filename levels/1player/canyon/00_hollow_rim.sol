# Solution of "Hollow Rim": step action slot (action 0-7 skill, 8 nuke)
# source 1244d6d25680b1e7
# won at step 1164 with 113 seconds left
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
301 4 0
307 1 10
334 1 11
361 1 12
388 1 13
415 1 14
442 1 15
469 1 16
573 4 0
