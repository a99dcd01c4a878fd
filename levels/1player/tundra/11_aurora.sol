# Solution of "Aurora": step action slot (action 0-7 skill, 8 nuke)
# source 51530e14a0aca90d
# won at step 3121 with 178 seconds left; ends at step 3156 with 176 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
467 6 0
1081 4 0
1609 7 0
1643 7 1
