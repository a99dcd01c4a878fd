# Solution of "Heart of fire": step action slot (action 0-7 skill, 8 nuke)
# source 9ffa6cbc9e2f3a94
# won at step 3141 with 177 seconds left; ends at step 3193 with 174 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
189 3 2
525 4 0
850 4 0
1219 6 0
1639 4 0
1693 2 2
1796 5 1
