# Solution of "Lost Channel": step action slot (action 0-7 skill, 8 nuke)
# source 0868c0dc3e19da16
# won at step 1256 with 108 seconds left
37 1 0
65 1 1
93 1 2
121 1 3
149 1 4
177 1 5
205 1 6
233 1 7
261 1 8
289 1 9
302 4 0
317 1 10
345 1 11
373 1 12
401 1 13
429 1 14
457 1 15
485 1 16
513 1 17
536 4 0
541 1 18
773 5 0
