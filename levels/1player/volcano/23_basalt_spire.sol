# Solution of "Basalt spire": step action slot (action 0-7 skill, 8 nuke)
# source 9d41e499ee149301
# won at step 969 with 425 seconds left; ends at step 2442 with 338 seconds left; narrowest action window 33 steps; trials won 20 and 20 of 20
71 0 0
73 0 1
111 0 2
185 0 3
223 0 4
261 0 5
299 0 6
337 0 7
375 0 8
379 5 0
413 0 9
451 0 10
489 0 11
527 0 12
2071 8 0
