# Solution of "Underground river": step action slot (action 0-7 skill, 8 nuke)
# source c437c1d7bf7857af
# won at step 2547 with 152 seconds left; ends at step 2593 with 149 seconds left; narrowest action window 11 steps; trials won 20 and 19 of 20
59 0 0
490 4 0
1099 5 0
1140 7 1
