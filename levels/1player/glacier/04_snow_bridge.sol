# Solution of "Snow bridge": step action slot (action 0-7 skill, 8 nuke)
# source 7fefaef64b32f2e2
# won at step 2791 with 137 seconds left; ends at step 2820 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
115 3 1
347 4 0
411 2 1
888 7 0
1569 2 2
