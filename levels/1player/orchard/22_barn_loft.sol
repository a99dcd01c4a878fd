# Solution of "Barn loft": step action slot (action 0-7 skill, 8 nuke)
# source 7df855581f26c4a3
# won at step 2188 with 113 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
101 1 0
115 1 1
131 1 2
196 1 3
250 1 4
276 1 5
302 1 6
348 1 7
374 1 8
398 1 9
452 1 11
455 1 10
510 1 12
544 6 0
546 1 13
547 1 14
578 1 15
626 1 16
667 1 17
734 1 18
755 1 20
762 1 19
796 1 21
1188 7 0
1742 2 1
