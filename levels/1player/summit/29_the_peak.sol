# Solution of "The peak": step action slot (action 0-7 skill, 8 nuke)
# source 1b921e8d43958f7e
# won at step 3958 with 189 seconds left; ends at step 3992 with 187 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
156 4 0
428 4 0
707 4 0
950 4 0
1193 4 0
1451 4 0
1708 4 0
1951 4 0
2194 4 0
2452 4 0
2653 2 1
