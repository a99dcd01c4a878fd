# Solution of "Irrigation": step action slot (action 0-7 skill, 8 nuke)
# source a894bcead8b0f999
# won at step 2872 with 133 seconds left; ends at step 2905 with 131 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
158 3 1
381 4 0
743 4 0
1348 6 0
1405 2 1
