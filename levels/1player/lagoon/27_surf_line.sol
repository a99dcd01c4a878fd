# Solution of "Surf line": step action slot (action 0-7 skill, 8 nuke)
# source 70ad5ecec83f3813
# won at step 2756 with 139 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
122 3 1
250 4 0
587 4 0
650 2 1
1001 6 0
1710 2 2
2047 5 0
