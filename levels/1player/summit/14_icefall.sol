# Solution of "Icefall": step action slot (action 0-7 skill, 8 nuke)
# source a2e8b17627bed125
# won at step 3324 with 166 seconds left; ends at step 3398 with 162 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
401 3 1
570 7 0
884 4 0
1269 7 0
1614 4 0
1811 2 1
