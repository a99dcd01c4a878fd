# Solution of "Mist": step action slot (action 0-7 skill, 8 nuke)
# source b7a235543c9355e9
# won at step 2422 with 99 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
76 0 0
118 0 2
142 0 1
168 0 3
218 0 4
253 0 5
282 0 6
343 0 8
348 0 7
385 0 9
402 0 10
440 0 11
508 0 12
521 0 13
562 7 0
583 0 14
592 0 15
643 0 16
668 0 17
675 0 18
736 0 19
917 2 1
1208 5 0
