# Solution of "Canopy drop": step action slot (action 0-7 skill, 8 nuke)
# source e69f80bfd86828ce
# won at step 2096 with 118 seconds left; ends at step 2230 with 110 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
81 1 0
101 1 1
163 1 2
172 1 3
223 1 4
246 1 5
263 1 6
341 1 7
368 1 8
406 1 9
420 1 10
465 1 12
466 1 11
512 1 13
699 5 0
1254 7 0
