# Solution of "Turning point": step action slot (action 0-7 skill, 8 nuke)
# source ceafa27aabb95d27
# won at step 848 with 132 seconds left; ends at step 1510 with 93 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
148 3 0
1142 8 0
