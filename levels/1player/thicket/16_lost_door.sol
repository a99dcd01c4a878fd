# Solution of "Lost Door": step action slot (action 0-7 skill, 8 nuke)
# source f897706eb10bd25c
# won at step 882 with 130 seconds left
37 1 0
73 1 1
109 1 2
145 1 3
181 1 4
217 1 5
246 5 0
253 1 6
289 1 7
325 1 8
361 1 9
397 1 10
406 4 0
433 1 11
469 1 12
505 1 13
