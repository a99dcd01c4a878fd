# Solution of "Ridge walk": step action slot (action 0-7 skill, 8 nuke)
# source c6cc4172e9234e02
# won at step 2987 with 126 seconds left; ends at step 3021 with 124 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
428 4 0
915 4 0
1460 6 0
1519 7 1
