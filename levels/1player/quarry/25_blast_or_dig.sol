# Solution of "Blast or dig": step action slot (action 0-7 skill, 8 nuke)
# source 2d15343b8aecdfe4
# won at step 2119 with 117 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
408 7 0
889 5 0
1348 6 0
