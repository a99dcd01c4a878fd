# Solution of "Blast or dig": step action slot (action 0-7 skill, 8 nuke)
# source 15788b7d2db647e2
# won at step 2442 with 98 seconds left; ends at step 2479 with 96 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
415 7 0
897 5 0
1341 6 0
