# Solution of "Scarecrow": step action slot (action 0-7 skill, 8 nuke)
# source aca770b4076aa15f
# won at step 2164 with 114 seconds left; ends at step 2273 with 108 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
340 7 0
716 7 0
1124 2 1
1457 5 0
