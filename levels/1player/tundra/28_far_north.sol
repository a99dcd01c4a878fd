# Solution of "Far north": step action slot (action 0-7 skill, 8 nuke)
# source 1192304630843ebd
# won at step 3242 with 171 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
120 3 1
334 4 0
726 4 0
1154 6 0
1614 4 0
1677 2 1
