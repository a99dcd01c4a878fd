# Solution of "Long Ledge": step action slot (action 0-7 skill, 8 nuke)
# source ab48e0403773c2a8
# won at step 1045 with 60 seconds left
73 0 0
107 0 1
141 0 2
175 0 3
209 0 4
238 7 0
243 0 5
277 0 6
311 0 7
345 0 8
379 0 9
413 0 10
445 6 0
447 0 11
481 0 12
515 0 13
549 0 14
583 0 15
617 0 16
