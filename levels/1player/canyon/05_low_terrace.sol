# Solution of "Low Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 01c695d4552ed782
# won at step 1237 with 109 seconds left
44 0 0
69 0 1
94 0 2
119 0 3
144 0 4
169 0 5
194 0 6
219 0 7
244 0 8
251 4 0
269 0 9
294 0 10
319 0 11
344 0 12
369 0 13
475 6 0
