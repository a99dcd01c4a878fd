# Solution of "Obsidian stair": step action slot (action 0-7 skill, 8 nuke)
# source 4af63becd9a65c52
# won at step 1620 with 266 seconds left; ends at step 1717 with 261 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
121 5 0
249 5 0
375 4 0
598 4 0
821 4 0
1050 4 0
