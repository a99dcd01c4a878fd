# Solution of "Icefall": step action slot (action 0-7 skill, 8 nuke)
# source 0c4155d7bd3ff6ba
# won at step 2481 with 156 seconds left; ends at step 2623 with 147 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
105 1 0
114 1 1
159 1 2
161 1 3
215 1 4
262 1 5
286 1 6
332 1 7
371 1 8
389 1 9
423 1 10
444 1 11
500 1 12
516 1 13
546 1 14
579 1 15
590 7 0
618 1 16
671 1 17
727 1 18
733 1 19
797 1 20
809 1 21
942 6 0
1512 5 0
