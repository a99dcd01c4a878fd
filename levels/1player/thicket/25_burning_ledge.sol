# Solution of "Burning Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 4df55ddf4cc2a430
# won at step 757 with 77 seconds left
37 1 0
66 1 1
95 1 2
124 1 3
153 1 4
182 1 5
211 1 6
240 1 7
269 1 8
298 1 9
303 5 0
327 1 10
356 1 11
398 4 0
