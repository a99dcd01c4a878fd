# Solution of "Col": step action slot (action 0-7 skill, 8 nuke)
# source f6d62a4490712a8d
# won at step 2818 with 136 seconds left; ends at step 2847 with 134 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
351 4 0
820 6 0
1325 4 0
1379 2 1
