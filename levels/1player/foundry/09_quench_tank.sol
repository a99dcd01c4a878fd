# Solution of "Quench tank": step action slot (action 0-7 skill, 8 nuke)
# source 30d0618b103da1d2
# won at step 2694 with 143 seconds left; ends at step 2723 with 141 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
353 4 0
871 7 0
1226 6 0
1286 2 1
