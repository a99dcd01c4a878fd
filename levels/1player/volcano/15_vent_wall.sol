# Solution of "Vent wall": step action slot (action 0-7 skill, 8 nuke)
# source 93cca8029492c796
# won at step 908 with 308 seconds left; ends at step 2381 with 222 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 0 0
73 0 1
147 0 2
185 0 3
223 0 4
261 0 5
299 0 6
337 0 7
375 0 8
413 0 9
451 0 10
489 0 11
527 0 12
2010 8 0
