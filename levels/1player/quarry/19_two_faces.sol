# Solution of "Two faces": step action slot (action 0-7 skill, 8 nuke)
# source 670f1d88f8787f3a
# won at step 2066 with 120 seconds left; ends at step 2200 with 112 seconds left; narrowest action window 39 steps; trials won 20 and 20 of 20
85 0 0
88 0 1
182 0 2
220 0 3
226 0 5
233 0 4
298 0 6
366 0 7
368 0 8
422 0 9
460 0 10
462 0 11
498 0 12
534 0 13
555 0 14
605 0 15
680 5 0
1213 7 0
