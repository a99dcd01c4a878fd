# Solution of "Hummock": step action slot (action 0-7 skill, 8 nuke)
# source 6486080e015e3ab9
# won at step 3780 with 199 seconds left; ends at step 3809 with 198 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
143 3 2
450 6 0
962 4 0
1322 7 0
1363 2 2
1485 7 1
2448 2 4
2771 7 0
