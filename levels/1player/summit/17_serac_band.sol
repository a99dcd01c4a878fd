# Solution of "Serac band": step action slot (action 0-7 skill, 8 nuke)
# source 20d6fb1fa6dc71ba
# won at step 3128 with 178 seconds left; ends at step 3191 with 174 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
307 3 1
420 4 0
805 7 0
1008 4 0
1325 4 0
1624 4 0
1821 2 1
