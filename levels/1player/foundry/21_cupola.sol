# Solution of "Cupola": step action slot (action 0-7 skill, 8 nuke)
# source 281833250be2373f
# won at step 3080 with 180 seconds left; ends at step 3114 with 178 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
89 0 0
452 4 0
897 6 0
1594 4 0
1651 7 1
