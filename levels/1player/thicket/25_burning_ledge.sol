# Solution of "Burning Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 61538e988400531f
# won at step 713 with 80 seconds left
37 1 0
73 1 1
109 1 2
145 1 3
181 1 4
217 1 5
253 1 6
271 5 0
289 1 7
325 1 8
361 1 9
397 1 10
433 1 11
469 1 12
505 1 13
541 1 14
577 1 15
