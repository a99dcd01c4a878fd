# Solution of "Lighthouse": step action slot (action 0-7 skill, 8 nuke)
# source 7f0dfae182eed47d
# won at step 1868 with 132 seconds left; ends at step 1979 with 125 seconds left; narrowest action window 39 steps; trials won 20 and 20 of 20
98 0 0
137 0 2
144 0 1
176 0 3
220 0 4
257 0 6
282 0 5
331 0 7
379 0 9
382 0 8
405 0 10
471 0 11
524 0 12
549 0 13
563 0 14
617 0 15
666 5 0
1195 7 0
