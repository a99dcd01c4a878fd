# Solution of "Marsh's end": step action slot (action 0-7 skill, 8 nuke)
# source 61df4a5f9d694b47
# won at step 3079 with 180 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
343 4 0
750 4 0
1030 4 0
1563 6 0
1623 7 1
