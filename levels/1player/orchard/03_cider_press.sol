# Solution of "Cider press": step action slot (action 0-7 skill, 8 nuke)
# source 2f66e628357357fe
# won at step 3457 with 158 seconds left; ends at step 3490 with 156 seconds left; narrowest action window 56 steps; trials won 20 and 20 of 20
108 3 1
386 6 0
1104 7 0
1130 2 1
2313 2 2
