# Solution of "Lost Stair": step action slot (action 0-7 skill, 8 nuke)
# source 7b0d666f07c36eee
# won at step 3317 with 166 seconds left
43 0 0
63 0 1
83 0 2
103 0 3
123 0 4
143 0 5
163 0 6
181 6 0
183 0 7
203 0 8
223 0 9
243 0 10
263 0 11
283 0 12
303 0 13
323 0 14
343 0 15
363 0 16
383 0 17
403 0 18
675 6 0
1022 2 0
1772 5 1
