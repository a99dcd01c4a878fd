# Solution of "Golden Trail": step action slot (action 0-7 skill, 8 nuke)
# source c4544c16095a7455
# won at step 1443 with 97 seconds left
46 0 0
72 0 1
98 0 2
124 0 3
150 0 4
176 0 5
202 0 6
203 5 0
228 0 7
254 0 8
280 0 9
306 0 10
332 0 11
358 0 12
384 0 13
393 7 0
410 0 14
436 0 15
462 0 16
620 6 0
1015 2 0
