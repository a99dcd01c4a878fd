# Solution of "Stalactites": step action slot (action 0-7 skill, 8 nuke)
# source cc5f4d2b2833da29
# won at step 2730 with 141 seconds left; narrowest action window 78 steps; trials won 20 and 20 of 20
112 3 1
544 7 0
1117 6 0
1177 2 1
