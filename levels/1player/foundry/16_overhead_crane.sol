# Solution of "Overhead crane": step action slot (action 0-7 skill, 8 nuke)
# source 5d0a67738aece0e7
# won at step 2010 with 123 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
61 0 0
125 0 2
138 0 1
154 0 3
175 0 4
199 0 5
254 0 7
261 0 6
291 0 8
311 0 10
328 0 9
330 0 11
413 0 12
430 0 14
442 0 13
456 0 15
504 0 17
510 0 16
529 0 18
556 0 19
581 0 20
610 6 0
1247 7 0
1289 2 1
2391 8 0
