# Solution of "Both piers": step action slot (action 0-7 skill, 8 nuke)
# source 9ea5bc5e47aa870b
# won at step 1226 with 109 seconds left; ends at step 1391 with 100 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
150 3 2
196 4 0
222 3 3
261 2 2
324 5 1
382 2 3
585 7 0
654 4 1
