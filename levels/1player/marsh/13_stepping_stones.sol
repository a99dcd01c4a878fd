# Solution of "Stepping stones": step action slot (action 0-7 skill, 8 nuke)
# source d90d98c5269a8ddb
# won at step 2196 with 112 seconds left; ends at step 2231 with 110 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
118 3 1
296 4 0
671 4 0
735 2 1
969 4 0
1509 5 0
