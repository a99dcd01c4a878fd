# Solution of "Cave pearl": step action slot (action 0-7 skill, 8 nuke)
# source 597b6290b73649d8
# won at step 2597 with 149 seconds left; ends at step 2738 with 141 seconds left; narrowest action window 64 steps; trials won 20 and 20 of 20
107 0 0
118 0 1
151 0 2
176 0 3
211 0 4
228 0 5
276 0 6
286 0 8
297 0 7
308 0 9
371 0 10
385 0 11
419 0 13
433 0 12
451 0 14
501 0 15
512 6 0
545 0 16
556 0 17
579 0 18
634 0 20
640 0 19
682 0 21
1164 7 0
1472 5 0
