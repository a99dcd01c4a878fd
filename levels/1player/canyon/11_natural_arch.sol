# Solution of "Natural arch": step action slot (action 0-7 skill, 8 nuke)
# source daff3a4f7001dff3
# won at step 2963 with 127 seconds left; ends at step 2999 with 125 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
109 3 1
395 7 0
791 6 0
1424 4 0
1478 2 1
