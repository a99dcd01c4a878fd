# Solution of "Last light": step action slot (action 0-7 skill, 8 nuke)
# source 6e9231d211afd554
# won at step 3072 with 181 seconds left; ends at step 3206 with 173 seconds left; narrowest action window 84 steps; trials won 20 and 20 of 20
75 0 0
145 0 2
148 0 1
188 0 3
249 0 4
274 0 6
287 0 5
358 0 7
364 0 9
398 0 8
427 0 10
434 0 11
494 0 12
514 0 13
549 0 14
587 7 0
648 0 15
909 4 0
1377 5 0
