# Solution of "Shifting Gate": step action slot (action 0-7 skill, 8 nuke)
# source b2efda0a13c5e275
# won at step 709 with 140 seconds left
75 0 0
96 0 1
117 0 2
138 0 3
159 0 4
180 0 5
194 5 0
201 0 6
222 0 7
243 0 8
264 0 9
285 0 10
298 7 0
306 0 11
327 0 12
348 0 13
369 0 14
390 0 15
411 0 16
432 0 17
