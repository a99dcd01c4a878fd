# Solution of "Rivet": step action slot (action 0-7 skill, 8 nuke)
# source fcffb32f55e02071
# won at step 3062 with 181 seconds left; ends at step 3096 with 179 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
139 3 1
408 6 0
1089 7 0
1475 4 0
1543 2 1
