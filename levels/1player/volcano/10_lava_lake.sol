# Solution of "Lava lake": step action slot (action 0-7 skill, 8 nuke)
# source bd8cb582d38860de
# won at step 2205 with 232 seconds left; ends at step 2305 with 226 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
290 3 1
325 4 0
615 5 0
815 4 0
1125 4 0
1324 2 1
