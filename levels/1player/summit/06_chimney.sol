# Solution of "Chimney": step action slot (action 0-7 skill, 8 nuke)
# source c7322336ce9b3b36
# won at step 2609 with 148 seconds left; ends at step 2752 with 140 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
80 0 0
118 0 1
135 0 2
186 0 3
220 0 4
233 0 5
295 0 6
317 0 7
332 0 8
403 0 9
448 0 10
470 0 11
512 0 12
548 0 13
573 0 14
583 7 0
596 0 15
609 0 16
679 0 17
721 0 19
733 0 18
797 0 20
891 2 1
1160 5 0
