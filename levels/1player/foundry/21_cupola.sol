# Solution of "Cupola": step action slot (action 0-7 skill, 8 nuke)
# source 07e29c6067c9f28b
# won at step 3099 with 179 seconds left; ends at step 3134 with 177 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
89 0 0
452 4 0
897 6 0
1600 4 0
1662 7 1
