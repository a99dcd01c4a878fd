# Solution of "Pumice": step action slot (action 0-7 skill, 8 nuke)
# source e1a5875a365e473a
# won at step 2871 with 133 seconds left; ends at step 2908 with 131 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
358 6 0
920 4 0
1409 4 0
1463 2 1
