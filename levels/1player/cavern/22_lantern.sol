# Solution of "Lantern": step action slot (action 0-7 skill, 8 nuke)
# source a5f8fc8e1e6253ca
# won at step 2900 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
116 3 1
448 7 0
829 4 0
1310 6 0
1370 2 1
