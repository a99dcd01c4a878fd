# Solution of "Snow fences": step action slot (action 0-7 skill, 8 nuke)
# source 351e9811365bb140
# won at step 1393 with 160 seconds left; ends at step 2208 with 112 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
229 5 0
291 7 3
438 7 3
584 5 3
597 5 0
1840 8 0
