# Solution of "Bellows": step action slot (action 0-7 skill, 8 nuke)
# source f3561d4b6ed542c8
# won at step 2158 with 115 seconds left; ends at step 2242 with 110 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
92 0 0
112 0 1
148 0 2
214 0 3
231 0 4
249 0 5
279 0 6
321 0 7
356 0 8
417 0 9
457 0 10
487 0 11
495 0 12
522 7 0
563 0 13
572 0 14
578 0 15
621 0 16
673 0 17
712 0 19
714 0 18
943 7 0
1246 5 0
