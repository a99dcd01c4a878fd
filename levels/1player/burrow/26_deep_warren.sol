# Solution of "Deep warren": step action slot (action 0-7 skill, 8 nuke)
# source e97cd1c95fc4c8c0
# won at step 2461 with 217 seconds left; ends at step 3133 with 177 seconds left; narrowest action window 15 steps; trials won 20 and 18 of 20
49 3 0
443 7 1
843 6 1
1393 7 1
2765 8 0
