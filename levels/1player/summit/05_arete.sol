# Solution of "Arete": step action slot (action 0-7 skill, 8 nuke)
# source ffaea9c3234a2244
# won at step 3031 with 123 seconds left; ends at step 3060 with 122 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
142 3 1
388 4 0
894 4 0
1452 6 0
1504 2 1
