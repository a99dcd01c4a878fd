# Solution of "Last pass": step action slot (action 0-7 skill, 8 nuke)
# source 8a1422fe15e636a8
# won at step 2793 with 137 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
418 4 0
955 7 0
1349 6 0
1409 7 1
