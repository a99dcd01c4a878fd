# Solution of "Far north": step action slot (action 0-7 skill, 8 nuke)
# source acf2e9c0a6b0021e
# won at step 1434 with 157 seconds left; ends at step 1802 with 136 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
227 5 0
311 7 1
445 7 1
585 5 1
598 5 0
922 5 1
