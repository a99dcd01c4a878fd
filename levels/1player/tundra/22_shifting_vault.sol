# Solution of "Shifting Vault": step action slot (action 0-7 skill, 8 nuke)
# source 96bc69943d5f8ae2
# won at step 2173 with 54 seconds left
43 0 0
63 0 1
83 0 2
103 0 3
123 0 4
143 0 5
163 0 6
183 0 7
193 6 0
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
516 5 0
672 6 0
1026 5 0
