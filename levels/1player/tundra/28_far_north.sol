# Solution of "Far north": step action slot (action 0-7 skill, 8 nuke)
# source 675f28e982b333ff
# won at step 3549 with 153 seconds left; ends at step 3582 with 151 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
186 3 2
583 4 0
990 4 0
1379 6 0
1907 4 0
1969 2 2
2020 5 1
