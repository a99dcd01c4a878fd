# Solution of "High tide": step action slot (action 0-7 skill, 8 nuke)
# source 7b51c727861a1279
# won at step 2992 with 126 seconds left; ends at step 3021 with 124 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
274 4 0
677 4 0
955 4 0
1480 5 0
1521 2 1
