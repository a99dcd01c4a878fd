# Solution of "Shifting Gate": step action slot (action 0-7 skill, 8 nuke)
# source fc9c23c3345e0dba
# won at step 815 with 74 seconds left
75 0 0
96 0 1
117 0 2
138 0 3
159 0 4
180 0 5
201 0 6
222 0 7
243 0 8
264 0 9
265 7 0
285 0 10
306 0 11
327 0 12
348 0 13
369 0 14
390 0 15
411 0 16
432 0 17
453 0 18
470 5 0
474 0 19
