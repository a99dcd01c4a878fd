# Solution of "Hollow Rim": step action slot (action 0-7 skill, 8 nuke)
# source 046f48e8544b696b
# won at step 734 with 138 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
253 1 8
257 5 0
280 1 9
307 1 10
332 5 0
334 1 11
361 1 12
388 1 13
415 1 14
442 1 15
469 1 16
