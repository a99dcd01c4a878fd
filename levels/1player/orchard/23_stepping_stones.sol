# Solution of "Stepping stones": step action slot (action 0-7 skill, 8 nuke)
# source fe997e42c22a195e
# won at step 2998 with 185 seconds left; ends at step 3038 with 183 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
76 0 0
386 4 0
626 4 0
882 4 0
1138 4 0
1477 5 0
1774 7 1
