# Solution of "Both piers": step action slot (action 0-7 skill, 8 nuke)
# source a94192e54913014d
# won at step 2264 with 168 seconds left; ends at step 2811 with 136 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
124 7 1
300 4 0
315 3 2
1109 5 3
1506 2 2
