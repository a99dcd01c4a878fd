# Solution of "Climbing ivy": step action slot (action 0-7 skill, 8 nuke)
# source 882cf2d0e1584602
# won at step 2454 with 157 seconds left; ends at step 2596 with 149 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
78 0 0
120 0 1
137 0 2
152 0 3
208 0 4
235 0 5
260 0 6
319 0 7
335 0 8
405 0 9
458 0 10
459 0 11
658 6 0
1310 5 0
