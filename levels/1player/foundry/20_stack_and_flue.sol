# Solution of "Stack and flue": step action slot (action 0-7 skill, 8 nuke)
# source 502de7ecb257cbc8
# won at step 1270 with 227 seconds left; ends at step 2783 with 138 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
146 0 0
189 0 1
232 0 2
246 1 0
275 0 3
289 1 1
318 0 4
332 1 2
375 1 3
418 1 4
2415 8 0
