# Solution of "Crooked Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 7fb7b998c73b8377
# won at step 2421 with 99 seconds left
37 1 0
55 1 1
73 1 2
91 1 3
109 1 4
127 1 5
145 1 6
163 1 7
181 1 8
199 1 9
217 1 10
235 1 11
253 1 12
271 1 13
281 4 0
289 1 14
307 1 15
325 1 16
343 1 17
361 1 18
379 1 19
528 4 0
807 2 0
1294 4 1
