# Solution of "Volcano's end": step action slot (action 0-7 skill, 8 nuke)
# source 4ce5d02547ea2506
# won at step 3423 with 160 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
89 0 0
382 4 0
884 6 0
1280 4 0
1817 7 0
1848 7 1
