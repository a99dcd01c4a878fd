# Solution of "Wild Spur": step action slot (action 0-7 skill, 8 nuke)
# source 19e1ad7d05bf8da2
# won at step 963 with 125 seconds left
43 0 0
64 0 1
85 0 2
106 0 3
127 0 4
148 0 5
169 0 6
190 0 7
204 7 0
211 0 8
232 0 9
253 0 10
274 0 11
295 0 12
316 0 13
337 0 14
358 0 15
379 0 16
388 5 0
400 0 17
421 0 18
442 0 19
463 0 20
541 7 0
