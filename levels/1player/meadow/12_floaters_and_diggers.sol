# Solution of "Floaters and diggers": step action slot (action 0-7 skill, 8 nuke)
# source c0060621f856ad47
# won at step 1642 with 85 seconds left; narrowest action window 74 steps; trials won 20 and 20 of 20
82 1 0
113 1 1
148 1 2
183 1 3
218 1 4
253 1 5
288 1 6
323 1 7
1047 7 0
