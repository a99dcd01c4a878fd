# Solution of "Drumlin": step action slot (action 0-7 skill, 8 nuke)
# source b3b1e75ae6b26c5c
# won at step 2595 with 149 seconds left; ends at step 2630 with 147 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
534 4 0
1142 4 0
1187 7 1
