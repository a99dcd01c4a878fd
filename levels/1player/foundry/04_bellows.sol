# Solution of "Bellows": step action slot (action 0-7 skill, 8 nuke)
# source 1818677bb8fb9b11
# won at step 2155 with 115 seconds left; ends at step 2239 with 110 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
89 0 0
109 0 1
145 0 2
211 0 3
228 0 4
247 0 5
277 0 6
319 0 7
355 0 8
414 0 9
454 0 10
484 0 11
494 0 12
519 7 0
560 0 13
569 0 14
575 0 15
618 0 16
670 0 17
709 0 19
711 0 18
940 7 0
1243 5 0
