# Solution of "Pyroclast": step action slot (action 0-7 skill, 8 nuke)
# source 4359aa081e25692f
# won at step 3454 with 158 seconds left; ends at step 3483 with 157 seconds left; narrowest action window 56 steps; trials won 20 and 20 of 20
109 3 1
315 6 0
937 7 0
1200 7 0
1238 2 1
2485 2 2
