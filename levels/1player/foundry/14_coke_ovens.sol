# Solution of "Coke ovens": step action slot (action 0-7 skill, 8 nuke)
# source a84fd24231460100
# won at step 2852 with 134 seconds left; ends at step 2881 with 132 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
154 3 1
394 4 0
765 4 0
1358 7 0
1386 2 1
