# Solution of "Flowstone": step action slot (action 0-7 skill, 8 nuke)
# source c11eb9db3d22b058
# won at step 3057 with 122 seconds left; ends at step 3093 with 120 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
411 6 0
1042 4 0
1561 7 0
1591 2 1
