# Solution of "Permafrost": step action slot (action 0-7 skill, 8 nuke)
# source 99bfcfa575747249
# won at step 2560 with 151 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
105 3 1
524 7 0
982 4 0
1052 2 1
