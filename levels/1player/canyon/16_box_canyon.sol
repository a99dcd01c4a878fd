# Solution of "Box canyon": step action slot (action 0-7 skill, 8 nuke)
# source 83cbf1a7490d2f9e
# won at step 2012 with 123 seconds left; ends at step 2106 with 118 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
138 0 0
145 0 1
202 0 2
227 0 3
288 0 4
322 0 5
346 0 6
367 0 7
371 0 8
450 0 9
476 0 10
514 0 11
557 0 12
578 0 13
609 0 14
661 0 15
698 0 16
728 0 17
755 7 0
1207 5 0
