# Solution of "Ice road": step action slot (action 0-7 skill, 8 nuke)
# source 9271ffab2d115f5b
# won at step 3114 with 178 seconds left; ends at step 3143 with 177 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
106 3 1
269 4 0
715 7 0
1042 6 0
1584 4 0
1640 2 1
