# Solution of "Quince": step action slot (action 0-7 skill, 8 nuke)
# source 28bad1f4acbb611e
# won at step 2245 with 170 seconds left; ends at step 2556 with 151 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
104 0 0
131 0 1
167 0 2
219 0 3
276 0 4
304 0 6
316 0 5
388 0 7
394 0 8
453 0 9
458 0 10
500 0 11
547 0 12
593 0 13
640 0 14
641 0 15
652 7 0
659 0 16
721 0 18
736 0 17
765 0 19
1031 6 0
1612 5 0
