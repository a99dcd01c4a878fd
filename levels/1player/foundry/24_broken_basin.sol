# Solution of "Broken Basin": step action slot (action 0-7 skill, 8 nuke)
# source e809af403f563443
# won at step 2303 with 106 seconds left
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
242 5 0
253 1 12
271 1 13
289 1 14
307 1 15
325 1 16
343 1 17
361 1 18
379 1 19
397 1 20
407 2 0
718 2 1
931 2 2
