# Solution of "Scree": step action slot (action 0-7 skill, 8 nuke)
# source 74c0f0384cf053b2
# won at step 2167 with 114 seconds left; ends at step 2309 with 106 seconds left; narrowest action window 78 steps; trials won 20 and 20 of 20
79 0 0
84 0 1
178 0 2
192 0 3
219 0 4
238 0 5
287 0 6
314 0 7
348 0 8
397 0 9
436 0 10
476 0 11
513 4 0
523 0 12
560 0 13
568 0 14
608 0 16
627 0 15
707 0 17
738 0 18
746 0 19
779 0 20
1007 6 0
1607 5 0
