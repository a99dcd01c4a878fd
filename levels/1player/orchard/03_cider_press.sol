# Solution of "Cider press": step action slot (action 0-7 skill, 8 nuke)
# source 27cbeafac0335812
# won at step 3455 with 158 seconds left; ends at step 3488 with 156 seconds left; narrowest action window 56 steps; trials won 20 and 20 of 20
106 3 1
384 6 0
1102 7 0
1128 2 1
2311 2 2
