# Solution of "Winding gear": step action slot (action 0-7 skill, 8 nuke)
# source f99667d6373ea219
# won at step 2610 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
121 3 1
349 4 0
805 4 0
1130 4 0
1184 2 1
