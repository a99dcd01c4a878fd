# Solution of "Rusty Gap": step action slot (action 0-7 skill, 8 nuke)
# source e490b77b72103dd5
# won at step 1471 with 95 seconds left
44 0 0
77 0 1
112 0 2
145 0 3
180 0 4
213 0 5
220 4 0
248 0 6
281 0 7
316 0 8
349 0 9
384 0 10
417 0 11
452 0 12
485 0 13
507 6 0
520 0 14
553 0 15
588 0 16
621 0 17
843 7 0
