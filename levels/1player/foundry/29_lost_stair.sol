# Solution of "Lost Stair": step action slot (action 0-7 skill, 8 nuke)
# source e1da78f9d34af2ae
# won at step 2069 with 120 seconds left
73 0 0
101 0 1
129 0 2
157 0 3
185 0 4
210 6 0
213 0 5
241 0 6
269 0 7
297 0 8
325 0 9
353 0 10
381 0 11
409 0 12
437 0 13
465 0 14
493 0 15
521 0 16
549 0 17
747 6 0
1137 2 0
1811 5 1
1929 4 1
