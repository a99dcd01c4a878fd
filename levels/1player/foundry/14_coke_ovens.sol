# Solution of "Coke ovens": step action slot (action 0-7 skill, 8 nuke)
# source 3bc92d43dc7d329d
# won at step 2807 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
359 4 0
730 4 0
1321 7 0
1352 2 1
