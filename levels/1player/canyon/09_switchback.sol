# Solution of "Switchback": step action slot (action 0-7 skill, 8 nuke)
# source 0e7ede4e549ad693
# won at step 3428 with 220 seconds left; ends at step 3671 with 206 seconds left; narrowest action window 39 steps; trials won 20 and 20 of 20
339 7 0
941 6 0
1800 5 0
