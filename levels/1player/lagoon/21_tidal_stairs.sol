# Solution of "Tidal stairs": step action slot (action 0-7 skill, 8 nuke)
# source 5150cb5833bc2be5
# won at step 2468 with 336 seconds left; ends at step 2588 with 329 seconds left; narrowest action window 89 steps; trials won 20 and 20 of 20
37 1 0
69 1 1
101 1 2
133 1 3
165 1 4
197 1 5
229 1 6
261 1 7
1307 7 0
