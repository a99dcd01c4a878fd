# Solution of "Broken Lock": step action slot (action 0-7 skill, 8 nuke)
# source 95206525a1babb6c
# won at step 695 with 141 seconds left
37 1 0
60 1 1
83 1 2
106 1 3
129 1 4
152 1 5
175 1 6
198 1 7
221 1 8
244 1 9
267 1 10
290 1 11
310 5 0
313 1 12
336 1 13
348 5 0
359 1 14
382 1 15
405 1 16
