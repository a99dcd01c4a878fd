# Solution of "Cold front": step action slot (action 0-7 skill, 8 nuke)
# source 1645231e5db2acdb
# won at step 2932 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
316 4 0
743 7 0
939 4 0
1398 6 0
1453 2 1
