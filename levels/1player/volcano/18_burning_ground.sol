# Solution of "Burning ground": step action slot (action 0-7 skill, 8 nuke)
# source 8f4ea467446b548a
# won at step 3040 with 183 seconds left; ends at step 3102 with 179 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
115 3 1
321 7 0
632 4 0
691 2 1
1596 2 2
1991 5 0
