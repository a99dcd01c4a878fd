# Solution of "Igloo": step action slot (action 0-7 skill, 8 nuke)
# source c62c8560940b1f18
# won at step 2957 with 128 seconds left; ends at step 2984 with 126 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
110 3 1
311 7 0
563 4 0
971 6 0
1024 2 1
2076 2 2
2350 6 0
