# Solution of "Sunken Basin": step action slot (action 0-7 skill, 8 nuke)
# source 8d3c75aa45f19b3a
# won at step 1730 with 80 seconds left
73 0 0
94 0 1
115 0 2
136 0 3
157 0 4
178 0 5
199 0 6
220 0 7
241 0 8
253 2 0
262 0 9
283 0 10
304 0 11
325 0 12
346 0 13
367 0 14
388 0 15
409 0 16
430 0 17
451 0 18
455 7 1
472 0 19
607 2 1
770 5 2
830 6 2
