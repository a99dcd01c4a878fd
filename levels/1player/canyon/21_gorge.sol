# Solution of "Gorge": step action slot (action 0-7 skill, 8 nuke)
# source 6fd44abef3df62a2
# won at step 2522 with 153 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
80 1 0
104 1 1
139 1 2
174 1 3
209 1 4
244 1 5
279 1 6
314 1 7
349 1 8
384 1 9
419 1 10
454 1 11
489 1 12
524 1 13
559 1 14
594 1 15
603 4 0
629 1 16
664 1 17
699 1 18
734 1 19
955 4 0
1465 5 0
