# Solution of "Restless Door": step action slot (action 0-7 skill, 8 nuke)
# source f444088d679a0644
# won at step 1354 with 102 seconds left
76 0 0
106 0 1
136 0 2
166 0 3
196 0 4
226 0 5
244 5 0
256 0 6
286 0 7
316 0 8
319 4 0
346 0 9
376 0 10
406 0 11
436 0 12
466 0 13
496 0 14
526 0 15
535 6 0
556 0 16
586 0 17
