# Solution of "Black sand": step action slot (action 0-7 skill, 8 nuke)
# source 1b9de4bcb06619b6
# won at step 2958 with 128 seconds left; ends at step 2983 with 126 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
107 3 1
246 4 0
681 7 0
995 7 0
1035 2 1
2073 2 2
2419 6 0
