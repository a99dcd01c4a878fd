# Solution of "Obsidian stair": step action slot (action 0-7 skill, 8 nuke)
# source 0b19d960e8e6a6c1
# won at step 1023 with 301 seconds left; ends at step 1294 with 285 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
141 5 0
269 4 0
492 4 0
721 4 0
