# Solution of "A hedge and two floors": step action slot (action 0-7 skill, 8 nuke)
# source 771edcded46c6913
# won at step 3022 with 304 seconds left; ends at step 4597 with 211 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
192 5 0
1423 7 4
2413 7 2
4344 8 0
