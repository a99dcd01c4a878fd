# Solution of "Narrow Steps": step action slot (action 0-7 skill, 8 nuke)
# source 623abf3e02f62433
# won at step 1103 with 117 seconds left
48 3 0
175 5 1
266 5 1
332 6 1
1415 8 0
