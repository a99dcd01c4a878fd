# Solution of "Flooded burrow": step action slot (action 0-7 skill, 8 nuke)
# source f956d91ba1092901
# won at step 2520 with 153 seconds left; ends at step 2549 with 152 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
121 3 1
487 4 0
930 4 0
992 2 1
