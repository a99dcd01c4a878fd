# Solution of "Rusty Gap": step action slot (action 0-7 skill, 8 nuke)
# source a43c0fc4ec99b928
# won at step 1214 with 170 seconds left
44 0 0
77 0 1
112 0 2
145 0 3
180 0 4
182 4 0
213 0 5
248 0 6
281 0 7
316 0 8
349 0 9
384 0 10
417 0 11
418 6 0
452 0 12
485 0 13
520 0 14
