# Solution of "Permafrost": step action slot (action 0-7 skill, 8 nuke)
# source d9707a1e280e3b66
# won at step 2597 with 149 seconds left; ends at step 2632 with 147 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
146 3 1
554 7 0
1013 4 0
1083 2 1
