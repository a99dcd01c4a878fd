# Solution of "Lost Door": step action slot (action 0-7 skill, 8 nuke)
# source c424d23b1187feae
# won at step 635 with 84 seconds left
37 1 0
73 1 1
109 1 2
145 1 3
181 1 4
217 1 5
253 1 6
278 5 0
289 1 7
325 1 8
361 1 9
397 1 10
433 1 11
469 1 12
505 1 13
