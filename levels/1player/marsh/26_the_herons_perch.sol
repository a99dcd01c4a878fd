# Solution of "The heron's perch": step action slot (action 0-7 skill, 8 nuke)
# source 86b9324275c5e063
# won at step 1804 with 135 seconds left; ends at step 2174 with 114 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
229 4 0
449 4 5
669 4 10
934 5 15
