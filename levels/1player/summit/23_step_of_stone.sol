# Solution of "Step of stone": step action slot (action 0-7 skill, 8 nuke)
# source 8f30665e4976e132
# won at step 2831 with 135 seconds left; ends at step 2865 with 133 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
142 3 1
390 4 0
802 4 0
1325 6 0
1385 2 1
