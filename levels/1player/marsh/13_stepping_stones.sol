# Solution of "Stepping stones": step action slot (action 0-7 skill, 8 nuke)
# source 66436ae0a5d36c32
# won at step 2196 with 112 seconds left; ends at step 2231 with 110 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
118 3 1
296 4 0
671 4 0
735 2 1
969 4 0
1509 5 0
