# Solution of "Rusty Rim": step action slot (action 0-7 skill, 8 nuke)
# source cb4e098e30c56fbf
# won at step 1254 with 48 seconds left
73 0 0
88 0 1
103 0 2
118 0 3
133 0 4
148 0 5
163 0 6
178 0 7
193 0 8
208 0 9
223 0 10
238 0 11
253 0 12
262 4 0
268 0 13
283 0 14
298 0 15
313 0 16
328 0 17
343 0 18
358 0 19
373 0 20
525 7 0
691 6 0
1027 4 0
