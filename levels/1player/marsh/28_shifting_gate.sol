# Solution of "Shifting Gate": step action slot (action 0-7 skill, 8 nuke)
# source a41cde577f8c51c2
# won at step 1343 with 103 seconds left
45 0 0
74 0 1
103 0 2
132 0 3
161 0 4
190 0 5
219 0 6
235 7 0
248 0 7
277 0 8
306 0 9
335 0 10
364 0 11
393 0 12
422 0 13
439 5 0
451 0 14
480 0 15
539 6 0
