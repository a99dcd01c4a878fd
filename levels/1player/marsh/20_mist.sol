# Solution of "Mist": step action slot (action 0-7 skill, 8 nuke)
# source 282bd16a4abb26bc
# won at step 2461 with 157 seconds left; ends at step 2604 with 148 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
103 0 0
157 0 2
181 0 1
207 0 3
257 0 4
292 0 5
321 0 6
382 0 8
387 0 7
424 0 9
441 0 10
479 0 11
547 0 12
560 0 13
595 7 0
622 0 14
631 0 15
682 0 16
707 0 17
714 0 18
775 0 19
948 2 1
1240 5 0
