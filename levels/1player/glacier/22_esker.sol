# Solution of "Esker": step action slot (action 0-7 skill, 8 nuke)
# source e63f397474d3d03f
# won at step 2778 with 138 seconds left; ends at step 2921 with 130 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
77 0 0
112 0 1
146 0 2
193 0 3
212 0 4
223 0 5
291 0 6
321 0 7
390 0 8
422 0 10
427 0 9
473 0 12
476 0 11
549 0 13
559 0 14
567 7 0
582 0 15
635 0 16
693 0 17
878 2 1
1176 5 0
