# Solution of "Crevasse": step action slot (action 0-7 skill, 8 nuke)
# source 53fa34beef07db7a
# won at step 2251 with 109 seconds left; ends at step 2282 with 107 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
115 3 1
389 7 0
728 4 0
800 2 1
1226 5 0
