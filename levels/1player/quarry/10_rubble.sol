# Solution of "Rubble": step action slot (action 0-7 skill, 8 nuke)
# source 787368324b51e79f
# won at step 2777 with 138 seconds left; ends at step 2804 with 137 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
381 4 0
851 4 0
1356 5 0
1398 7 1
