# Solution of "Esker": step action slot (action 0-7 skill, 8 nuke)
# source b8c0cd89c58370ed
# won at step 2775 with 138 seconds left; ends at step 2918 with 130 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
76 0 0
109 0 1
143 0 2
190 0 3
209 0 4
220 0 5
288 0 6
318 0 7
387 0 8
419 0 10
424 0 9
470 0 12
473 0 11
546 0 13
556 0 14
564 7 0
579 0 15
632 0 16
690 0 17
875 2 1
1173 5 0
