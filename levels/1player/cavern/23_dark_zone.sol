# Solution of "Dark zone": step action slot (action 0-7 skill, 8 nuke)
# source d1b1f50985046c36
# won at step 3026 with 124 seconds left; ends at step 3064 with 121 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
146 3 2
527 6 0
1059 7 0
1083 2 2
1134 7 1
2167 2 4
2510 5 0
