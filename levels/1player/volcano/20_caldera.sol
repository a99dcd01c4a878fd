# Solution of "Caldera": step action slot (action 0-7 skill, 8 nuke)
# source 8618c9531f204c6c
# won at step 1323 with 344 seconds left; ends at step 2797 with 257 seconds left; narrowest action window 79 steps; trials won 20 and 20 of 20
35 0 0
51 1 0
73 0 1
89 1 1
144 1 2
153 0 2
182 1 3
191 0 3
220 1 4
229 0 4
258 1 5
267 0 5
296 1 6
305 0 6
334 1 7
343 0 7
372 1 8
381 0 8
410 1 9
419 0 9
448 1 10
457 0 10
2425 8 0
