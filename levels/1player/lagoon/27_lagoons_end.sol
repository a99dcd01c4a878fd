# Solution of "Lagoon's end": step action slot (action 0-7 skill, 8 nuke)
# source e98a89243bb96fb8
# won at step 1327 with 344 seconds left; ends at step 1352 with 342 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 1 0
135 1 2
165 0 0
166 0 2
199 1 4
205 0 4
376 0 1
440 0 3
504 0 5
568 0 7
632 0 9
696 0 11
760 0 13
