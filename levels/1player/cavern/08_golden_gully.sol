# Solution of "Golden Gully": step action slot (action 0-7 skill, 8 nuke)
# source 62fbf013e301d139
# won at step 772 with 136 seconds left
43 0 0
58 0 1
73 0 2
88 0 3
103 0 4
118 0 5
133 0 6
148 0 7
163 0 8
178 0 9
193 0 10
198 7 0
208 0 11
223 0 12
238 0 13
253 0 14
268 0 15
283 0 16
298 0 17
313 0 18
328 0 19
343 0 20
378 7 0
564 4 0
