# Solution of "Marsh's end": step action slot (action 0-7 skill, 8 nuke)
# source 120a1bcaa5789464
# won at step 6115 with 242 seconds left; ends at step 6140 with 240 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
269 3 1
937 7 0
2404 4 0
2701 2 1
2928 7 0
3113 5 0
