# Solution of "Terraces": step action slot (action 0-7 skill, 8 nuke)
# source daa1bc5a50c4a325
# won at step 2942 with 309 seconds left; ends at step 4342 with 226 seconds left; narrowest action window 31 steps; trials won 20 and 20 of 20
395 6 0
1024 6 0
1727 5 0
