# Solution of "Coral shelf": step action slot (action 0-7 skill, 8 nuke)
# source 20257b8a3250e63e
# won at step 2667 with 145 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
106 3 1
489 4 0
1113 6 0
1173 2 1
