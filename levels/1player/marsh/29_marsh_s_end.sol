# Solution of "Marsh's end": step action slot (action 0-7 skill, 8 nuke)
# source 240d0f7a703cd279
# won at step 3118 with 178 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
377 4 0
784 4 0
1064 4 0
1596 6 0
1656 7 1
