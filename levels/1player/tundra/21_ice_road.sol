# Solution of "Ice road": step action slot (action 0-7 skill, 8 nuke)
# source fe2c1cdef3255f76
# won at step 1438 with 157 seconds left; ends at step 1882 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
205 5 0
311 7 1
457 7 1
580 5 0
595 5 1
946 5 1
