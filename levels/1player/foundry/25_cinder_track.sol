# Solution of "Cinder track": step action slot (action 0-7 skill, 8 nuke)
# source 9c5a5184d7402d02
# won at step 2921 with 130 seconds left; narrowest action window 72 steps; trials won 20 and 20 of 20
106 3 1
420 7 0
765 6 0
1246 7 0
1277 2 1
2577 2 2
