# Solution of "Hollow Steps": step action slot (action 0-7 skill, 8 nuke)
# source ba051c9a0e8c6b89
# won at step 1736 with 139 seconds left
72 0 0
129 0 1
138 0 2
195 0 3
204 0 4
226 6 0
261 0 5
270 0 6
327 0 7
336 0 8
393 0 9
402 0 10
459 0 11
468 0 12
525 0 13
534 0 14
591 0 15
600 0 16
658 5 0
724 6 0
