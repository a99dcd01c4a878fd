# Solution of "Ash fall": step action slot (action 0-7 skill, 8 nuke)
# source 1c4725fdf9851df8
# won at step 2204 with 292 seconds left; ends at step 2229 with 290 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
71 1 0
73 1 1
111 1 2
185 1 3
223 1 4
261 1 5
299 1 6
337 1 7
375 1 8
413 1 9
451 1 10
489 1 11
527 1 12
727 5 0
1190 4 0
