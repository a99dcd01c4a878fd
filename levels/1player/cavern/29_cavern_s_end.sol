# Solution of "Cavern's end": step action slot (action 0-7 skill, 8 nuke)
# source 2c229ef5245407a7
# won at step 3227 with 172 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
122 3 1
309 4 0
772 6 0
1397 7 0
1676 4 0
1745 2 1
