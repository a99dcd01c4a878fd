# Solution of "Pig iron": step action slot (action 0-7 skill, 8 nuke)
# source 65a17c59544c4f80
# won at step 2887 with 132 seconds left; ends at step 2911 with 130 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
89 0 0
630 6 0
1376 4 0
1437 7 1
