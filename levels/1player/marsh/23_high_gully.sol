# Solution of "High Gully": step action slot (action 0-7 skill, 8 nuke)
# source 0e222f5d281e2dbe
# won at step 1175 with 112 seconds left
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
317 1 10
318 4 0
345 1 11
373 1 12
401 1 13
429 1 14
457 1 15
485 1 16
513 1 17
541 1 18
577 5 0
655 2 0
1427 8 0
