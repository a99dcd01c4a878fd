# Solution of "Owl's roost": step action slot (action 0-7 skill, 8 nuke)
# source 9e2e54e6b875aa53
# won at step 2566 with 151 seconds left; ends at step 2708 with 142 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
85 1 0
92 1 1
165 1 2
166 1 3
222 1 4
251 1 5
289 1 6
301 1 7
332 1 8
382 1 9
416 1 10
466 1 11
487 1 12
506 1 13
730 6 0
1417 5 0
