# Solution of "Hoodoo garden": step action slot (action 0-7 skill, 8 nuke)
# source ae1ac4d052b43ebc
# won at step 1541 with 331 seconds left; ends at step 2473 with 276 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
120 7 0
423 5 0
790 5 0
1019 4 0
