# Solution of "Bomb and bridge": step action slot (action 0-7 skill, 8 nuke)
# source 2a6891d8518ef284
# won at step 2608 with 148 seconds left; ends at step 2646 with 146 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
107 3 1
484 4 0
1084 2 0
1144 2 1
