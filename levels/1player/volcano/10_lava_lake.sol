# Solution of "Lava lake": step action slot (action 0-7 skill, 8 nuke)
# source f33b27de6f9280aa
# won at step 2089 with 239 seconds left; ends at step 2189 with 233 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
290 3 1
325 4 0
751 4 0
949 2 1
