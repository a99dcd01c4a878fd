# Solution of "Flash flood": step action slot (action 0-7 skill, 8 nuke)
# source 9e275f51eb3a8b94
# won at step 2892 with 131 seconds left; ends at step 2933 with 129 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
159 3 1
371 4 0
782 4 0
1401 7 0
1429 2 1
