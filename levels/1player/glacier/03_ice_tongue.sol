# Solution of "Ice tongue": step action slot (action 0-7 skill, 8 nuke)
# source 79a26bfb35bbe05a
# won at step 1438 with 97 seconds left; ends at step 1740 with 79 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
50 6 0
2088 8 0
