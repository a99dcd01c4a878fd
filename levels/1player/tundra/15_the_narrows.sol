# Solution of "The narrows": step action slot (action 0-7 skill, 8 nuke)
# source b96ce858f96546b0
# won at step 1157 with 174 seconds left; ends at step 2247 with 109 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
296 7 3
305 5 0
534 5 3
1879 8 0
