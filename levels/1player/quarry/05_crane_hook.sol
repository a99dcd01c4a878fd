# Solution of "Crane hook": step action slot (action 0-7 skill, 8 nuke)
# source f27b9658f88a2b63
# won at step 1932 with 188 seconds left; ends at step 2531 with 153 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
46 3 0
546 7 1
1041 6 1
2163 8 0
