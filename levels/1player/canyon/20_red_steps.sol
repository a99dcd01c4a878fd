# Solution of "Red steps": step action slot (action 0-7 skill, 8 nuke)
# source e8ec83df52c78f35
# won at step 1916 with 309 seconds left; ends at step 2017 with 303 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
270 5 0
533 5 0
758 4 0
981 4 0
1210 4 0
