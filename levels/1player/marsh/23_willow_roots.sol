# Solution of "Willow roots": step action slot (action 0-7 skill, 8 nuke)
# source 7162917b26cd92be
# won at step 4078 with 182 seconds left; ends at step 4105 with 180 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
118 3 1
339 7 0
636 4 0
695 2 1
1603 2 2
2052 4 0
