# Solution of "Narrow Climb": step action slot (action 0-7 skill, 8 nuke)
# source 221688d4bbd92616
# won at step 1793 with 76 seconds left
46 0 0
63 0 1
80 0 2
97 0 3
114 0 4
131 0 5
148 0 6
165 0 7
182 0 8
196 2 0
199 0 9
216 0 10
233 0 11
250 0 12
267 0 13
284 0 14
301 0 15
318 0 16
335 0 17
352 0 18
369 0 19
432 4 1
643 5 1
793 7 1
