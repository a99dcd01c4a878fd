# Solution of "Shifting Run": step action slot (action 0-7 skill, 8 nuke)
# source 1cb28bfb78e73217
# won at step 1121 with 116 seconds left
43 0 0
63 0 1
83 0 2
103 0 3
123 0 4
137 4 0
143 0 5
163 0 6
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
405 7 0
423 0 19
443 0 20
463 0 21
538 6 0
