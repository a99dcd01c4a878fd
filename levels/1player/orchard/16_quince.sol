# Solution of "Quince": step action slot (action 0-7 skill, 8 nuke)
# source eddaa510e8c1c03c
# won at step 2444 with 98 seconds left; narrowest action window 89 steps; trials won 20 and 20 of 20
49 0 0
92 0 1
128 0 2
180 0 3
237 0 4
265 0 6
277 0 5
349 0 7
355 0 8
414 0 9
419 0 10
461 0 11
508 0 12
554 0 13
601 0 14
603 0 15
617 7 0
620 0 16
682 0 18
697 0 17
726 0 19
998 6 0
1558 5 0
