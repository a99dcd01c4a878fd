# Solution of "Lagoon mouth": step action slot (action 0-7 skill, 8 nuke)
# source 9dd67c2873cdfe7c
# won at step 2609 with 148 seconds left; ends at step 2657 with 145 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
154 3 1
392 4 0
896 7 0
1082 4 0
1151 2 1
