# Solution of "Butte": step action slot (action 0-7 skill, 8 nuke)
# source 5351066ba26738b8
# won at step 1988 with 125 seconds left; ends at step 2071 with 120 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
64 0 0
114 0 1
166 0 2
185 0 3
220 0 4
263 0 5
305 0 7
310 0 6
379 0 9
388 0 8
455 0 11
461 0 10
484 0 12
514 0 13
541 0 14
608 0 15
640 0 16
694 4 0
1225 5 0
