# Solution of "Shifting Vault": step action slot (action 0-7 skill, 8 nuke)
# source 5b14b4c67a7dd1a2
# won at step 1058 with 119 seconds left
43 0 0
63 0 1
83 0 2
103 0 3
123 0 4
143 0 5
163 0 6
173 4 0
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
423 0 19
705 5 0
819 7 0
988 5 0
