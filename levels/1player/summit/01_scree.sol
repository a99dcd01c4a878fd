# Solution of "Scree": step action slot (action 0-7 skill, 8 nuke)
# source 497ab0314bfdd86d
# won at step 2164 with 114 seconds left; ends at step 2306 with 106 seconds left; narrowest action window 78 steps; trials won 20 and 20 of 20
76 0 0
81 0 1
175 0 2
189 0 3
216 0 4
235 0 5
284 0 6
311 0 7
345 0 8
394 0 9
433 0 10
473 0 11
510 4 0
520 0 12
557 0 13
565 0 14
605 0 16
624 0 15
704 0 17
735 0 18
743 0 19
776 0 20
1004 6 0
1604 5 0
