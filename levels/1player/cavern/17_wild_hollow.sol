# Solution of "Wild Hollow": step action slot (action 0-7 skill, 8 nuke)
# source ad400c87c47ec299
# won at step 1171 with 113 seconds left
43 0 0
66 0 1
89 0 2
112 0 3
135 0 4
152 6 0
158 0 5
181 0 6
204 0 7
227 0 8
250 0 9
273 0 10
296 0 11
319 0 12
342 0 13
365 0 14
388 0 15
411 0 16
434 0 17
457 0 18
524 5 0
663 4 0
