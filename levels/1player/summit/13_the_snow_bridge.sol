# Solution of "The snow bridge": step action slot (action 0-7 skill, 8 nuke)
# source d1a697f1549c9e7b
# won at step 2674 with 144 seconds left; ends at step 2746 with 140 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
248 4 0
615 4 0
928 4 0
1247 4 0
1445 2 1
