# Solution of "Death zone": step action slot (action 0-7 skill, 8 nuke)
# source 65819e2a66192b56
# won at step 3302 with 167 seconds left; ends at step 3338 with 165 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
177 3 2
560 7 0
804 4 0
1169 6 0
1773 6 0
1823 2 2
1908 5 1
