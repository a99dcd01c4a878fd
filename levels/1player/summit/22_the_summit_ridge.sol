# Solution of "The summit ridge": step action slot (action 0-7 skill, 8 nuke)
# source 0efd748afd534239
# won at step 3324 with 166 seconds left; ends at step 3400 with 162 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
199 4 0
501 4 0
803 4 0
1089 4 0
1352 4 0
1615 4 0
1884 4 0
2082 2 1
