# Solution of "The well shaft": step action slot (action 0-7 skill, 8 nuke)
# source 8fe041d0858d30e6
# won at step 4870 with 255 seconds left; ends at step 4899 with 253 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
121 2 0
310 2 1
513 2 2
1043 4 3
2069 4 5
3362 5 7
