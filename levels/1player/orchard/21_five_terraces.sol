# Solution of "Five terraces": step action slot (action 0-7 skill, 8 nuke)
# source 74e01a4e23f67ad7
# won at step 1554 with 150 seconds left; ends at step 1986 with 125 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
119 4 0
245 4 2
371 4 4
497 4 6
623 4 8
738 5 10
