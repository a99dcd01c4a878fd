# Solution of "Chimney": step action slot (action 0-7 skill, 8 nuke)
# source e8604d4fce0faa52
# won at step 2165 with 354 seconds left; ends at step 2190 with 353 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
68 1 1
77 1 0
99 1 2
167 1 3
199 1 4
231 1 5
263 1 6
295 1 7
327 1 8
359 1 9
391 1 10
423 1 11
455 1 12
487 1 13
1410 3 1
1433 4 0
1729 2 1
