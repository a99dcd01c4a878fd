# Solution of "Hanging valley": step action slot (action 0-7 skill, 8 nuke)
# source cc459a54fc436169
# won at step 2976 with 127 seconds left; ends at step 3012 with 124 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
117 3 1
344 4 0
845 6 0
1463 4 0
1517 2 1
