# Solution of "Bough ladder": step action slot (action 0-7 skill, 8 nuke)
# source 09956f8081779bd2
# won at step 6651 with 390 seconds left; ends at step 7497 with 341 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
496 4 0
3244 4 1
5698 4 2
7207 8 0
