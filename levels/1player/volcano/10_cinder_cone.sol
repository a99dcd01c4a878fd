# Solution of "Cinder cone": step action slot (action 0-7 skill, 8 nuke)
# source 82e82d9007556bac
# won at step 3240 with 171 seconds left; ends at step 3286 with 168 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
117 3 1
257 4 0
589 4 0
654 2 1
975 7 0
1647 2 2
2004 5 0
