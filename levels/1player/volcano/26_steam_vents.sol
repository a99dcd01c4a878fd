# Solution of "Steam vents": step action slot (action 0-7 skill, 8 nuke)
# source 4f5c54f513d9ece1
# won at step 1596 with 388 seconds left; ends at step 1621 with 386 seconds left; narrowest action window 79 steps; trials won 20 and 20 of 20
35 1 0
51 0 0
73 1 1
89 0 1
144 0 2
153 1 2
182 0 3
191 1 3
220 0 4
229 1 4
258 0 5
267 1 5
296 0 6
305 1 6
334 0 7
343 1 7
372 0 8
381 1 8
410 0 9
419 1 9
448 0 10
457 1 10
