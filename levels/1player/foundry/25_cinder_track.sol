# Solution of "Cinder track": step action slot (action 0-7 skill, 8 nuke)
# source c61f645f126652bb
# won at step 2568 with 151 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
48 3 0
462 7 1
909 6 1
1528 7 1
2904 8 0
