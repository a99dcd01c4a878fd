# Solution of "Lonely Gap": step action slot (action 0-7 skill, 8 nuke)
# source 215a9a8fbd9dd6fd
# won at step 667 with 82 seconds left
37 1 0
60 1 1
83 1 2
106 1 3
129 1 4
152 1 5
175 1 6
198 1 7
221 1 8
239 4 0
244 1 9
267 1 10
290 1 11
313 1 12
336 1 13
359 1 14
469 5 0
