# Solution of "Thicket floor": step action slot (action 0-7 skill, 8 nuke)
# source ee1742be29108ec4
# won at step 1801 with 136 seconds left; ends at step 1895 with 130 seconds left; narrowest action window 75 steps; trials won 20 and 20 of 20
66 0 0
89 0 1
151 0 2
197 0 3
207 0 4
234 0 5
260 0 6
336 0 7
338 0 8
382 0 9
434 0 10
441 0 11
481 0 12
578 0 13
708 7 0
1129 6 0
