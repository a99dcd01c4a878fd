# Solution of "Held at the jetty": step action slot (action 0-7 skill, 8 nuke)
# source a394c8526c59c00c
# won at step 2466 with 157 seconds left; ends at step 2491 with 155 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
133 3 1
541 4 0
1043 2 1
