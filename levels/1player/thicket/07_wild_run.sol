# Solution of "Wild Run": step action slot (action 0-7 skill, 8 nuke)
# source afb9cac620a28cec
# won at step 840 with 72 seconds left
37 1 0
66 1 1
95 1 2
124 1 3
153 1 4
182 1 5
211 1 6
240 1 7
262 5 0
269 1 8
298 1 9
327 1 10
356 1 11
423 4 0
