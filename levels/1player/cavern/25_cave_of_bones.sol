# Solution of "Cave of bones": step action slot (action 0-7 skill, 8 nuke)
# source 8f399f5efd5a66c5
# won at step 3481 with 157 seconds left; ends at step 3544 with 153 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
108 3 1
256 6 0
823 7 0
1087 7 0
1158 2 1
2287 2 2
2610 6 0
