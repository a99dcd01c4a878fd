# Solution of "Frozen falls": step action slot (action 0-7 skill, 8 nuke)
# source b6904c3023013b1a
# won at step 2434 with 98 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
81 1 0
109 1 1
144 1 2
179 1 3
214 1 4
249 1 5
284 1 6
319 1 7
354 1 8
389 1 9
424 1 10
459 1 11
494 1 12
529 1 13
564 1 14
596 6 0
599 1 15
634 1 16
669 1 17
704 1 18
1202 7 0
1492 5 0
