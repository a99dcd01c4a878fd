# Solution of "Cirque": step action slot (action 0-7 skill, 8 nuke)
# source 7a06bbb9ba85b802
# won at step 2675 with 144 seconds left; narrowest action window 75 steps; trials won 20 and 20 of 20
106 3 1
490 6 0
1213 7 0
1262 2 1
