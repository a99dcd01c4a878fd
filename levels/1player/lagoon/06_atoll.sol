# Solution of "Atoll": step action slot (action 0-7 skill, 8 nuke)
# source f208eca779f428fb
# won at step 2121 with 177 seconds left; ends at step 2735 with 141 seconds left; narrowest action window 87 steps; trials won 20 and 20 of 20
46 0 0
136 0 1
186 0 2
205 0 4
210 0 3
254 0 5
306 0 7
321 0 6
375 0 9
392 0 8
454 0 11
466 0 10
483 0 12
505 4 0
539 0 13
544 0 14
640 0 15
645 0 16
671 0 17
742 0 18
774 0 19
803 0 20
967 6 0
1539 5 0
