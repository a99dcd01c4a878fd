# Solution of "Smoke plume": step action slot (action 0-7 skill, 8 nuke)
# source f6751e0f86ce1c3d
# won at step 2768 with 139 seconds left; ends at step 2793 with 137 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
108 3 1
262 7 0
542 7 0
800 6 0
860 2 1
1831 2 2
2118 6 0
