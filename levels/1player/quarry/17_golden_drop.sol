# Solution of "Golden Drop": step action slot (action 0-7 skill, 8 nuke)
# source 65f6aea5b50e065b
# won at step 631 with 144 seconds left
75 0 0
102 0 1
129 0 2
156 0 3
183 0 4
210 0 5
232 7 0
237 0 6
264 0 7
291 0 8
318 0 9
345 0 10
372 0 11
399 0 12
426 0 13
453 0 14
480 0 15
