# Solution of "Press gang": step action slot (action 0-7 skill, 8 nuke)
# source 60c093b5b8345157
# won at step 2937 with 129 seconds left; ends at step 2970 with 127 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
119 3 1
380 4 0
841 4 0
1369 5 0
1412 2 1
