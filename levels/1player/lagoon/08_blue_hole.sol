# Solution of "Blue hole": step action slot (action 0-7 skill, 8 nuke)
# source b7e2441be83ff2c9
# won at step 2039 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
82 1 0
117 1 1
147 1 2
182 1 3
217 1 4
252 1 5
287 1 6
322 1 7
357 1 8
392 1 9
427 1 10
462 1 11
497 1 12
532 1 13
541 4 0
567 1 14
602 1 15
637 1 16
672 1 17
707 1 18
742 1 19
777 1 20
812 1 21
1007 7 0
1623 2 1
