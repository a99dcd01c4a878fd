# Solution of "Cherry walk": step action slot (action 0-7 skill, 8 nuke)
# source 8467a8505e2a6ae8
# won at step 3186 with 174 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
370 4 0
909 6 0
1640 7 0
1671 2 1
