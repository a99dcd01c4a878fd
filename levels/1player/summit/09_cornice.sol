# Solution of "Cornice": step action slot (action 0-7 skill, 8 nuke)
# source 783bdde3ea7e30b4
# won at step 3021 with 124 seconds left; ends at step 3048 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
348 4 0
705 4 0
746 2 1
1631 2 2
2036 6 0
