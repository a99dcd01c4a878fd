# Solution of "Cave pearl": step action slot (action 0-7 skill, 8 nuke)
# source a6d78655170a475a
# won at step 2597 with 149 seconds left; narrowest action window 64 steps; trials won 20 and 20 of 20
69 0 0
97 0 1
125 0 2
153 0 3
181 0 4
209 0 5
237 0 6
265 0 7
293 0 8
321 0 9
349 0 10
377 0 11
405 0 12
433 0 13
461 0 14
489 0 15
512 6 0
517 0 16
545 0 17
573 0 18
601 0 19
629 0 20
657 0 21
1164 7 0
1472 5 0
