# Solution of "Surf line": step action slot (action 0-7 skill, 8 nuke)
# source 242caa94edf136ed
# won at step 2365 with 222 seconds left; ends at step 3110 with 179 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
48 3 0
343 7 1
662 6 1
1210 7 1
1504 5 1
2742 8 0
