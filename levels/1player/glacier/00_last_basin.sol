# Solution of "Last Basin": step action slot (action 0-7 skill, 8 nuke)
# source bc2b6eaff922e0e6
# won at step 587 with 87 seconds left
42 0 0
74 0 1
106 0 2
138 0 3
170 0 4
197 5 0
202 0 5
234 0 6
266 0 7
298 0 8
330 0 9
362 0 10
394 0 11
426 0 12
458 0 13
