# Solution of "Mist": step action slot (action 0-7 skill, 8 nuke)
# source 23f96afd288319bb
# won at step 2422 with 99 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
97 0 0
132 0 1
167 0 2
202 0 3
237 0 4
272 0 5
307 0 6
342 0 7
377 0 8
412 0 9
447 0 10
482 0 11
517 0 12
553 0 13
563 7 0
587 0 14
622 0 15
657 0 16
692 0 17
727 0 18
762 0 19
917 2 1
1208 5 0
