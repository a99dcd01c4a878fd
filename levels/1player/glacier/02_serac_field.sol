# Solution of "Serac field": step action slot (action 0-7 skill, 8 nuke)
# source f5878eec7a07302c
# won at step 2669 with 145 seconds left; ends at step 2803 with 137 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
105 0 0
116 0 1
117 0 2
173 0 3
199 0 4
237 0 5
325 0 6
343 0 8
348 0 7
368 0 9
405 0 10
498 0 11
509 0 13
526 0 12
539 0 14
593 0 15
695 6 0
1365 5 0
