# Solution of "Cooling tower": step action slot (action 0-7 skill, 8 nuke)
# source e88209d7203acb94
# won at step 2903 with 311 seconds left; ends at step 4375 with 224 seconds left; narrowest action window 71 steps; trials won 20 and 20 of 20
60 1 0
77 0 0
78 0 1
79 1 1
146 1 2
163 0 2
189 1 3
206 0 3
232 1 4
249 0 4
651 7 0
4006 8 0
