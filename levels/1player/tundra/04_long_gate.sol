# Solution of "Long Gate": step action slot (action 0-7 skill, 8 nuke)
# source a3babfd01c2312d0
# won at step 1393 with 40 seconds left
43 0 0
70 0 1
97 0 2
124 0 3
151 0 4
171 5 0
178 0 5
205 0 6
232 0 7
259 0 8
286 0 9
290 6 0
313 0 10
340 0 11
367 0 12
394 0 13
421 0 14
448 0 15
475 0 16
502 0 17
529 0 18
626 5 1
750 2 0
