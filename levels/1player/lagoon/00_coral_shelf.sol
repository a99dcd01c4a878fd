# Solution of "Coral shelf": step action slot (action 0-7 skill, 8 nuke)
# source 0fbea0f76d415f3e
# won at step 2707 with 142 seconds left; ends at step 2738 with 141 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
146 3 1
521 4 0
1144 6 0
1204 2 1
