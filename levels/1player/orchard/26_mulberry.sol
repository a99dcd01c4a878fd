# Solution of "Mulberry": step action slot (action 0-7 skill, 8 nuke)
# source 381ff69877b5f154
# won at step 3161 with 176 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
345 4 0
787 7 0
1109 6 0
1596 6 0
1676 2 1
