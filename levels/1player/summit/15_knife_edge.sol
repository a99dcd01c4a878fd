# Solution of "Knife edge": step action slot (action 0-7 skill, 8 nuke)
# source c66796f054f5dd20
# won at step 3160 with 176 seconds left; ends at step 3194 with 174 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
107 3 1
345 6 0
907 4 0
1335 7 0
1638 6 0
1682 2 1
