# Solution of "Deep lagoon": step action slot (action 0-7 skill, 8 nuke)
# source 70728c5957f68445
# won at step 3038 with 123 seconds left; ends at step 3073 with 121 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
348 4 0
793 4 0
1229 7 0
1553 6 0
1629 7 1
