# Solution of "Sunset point": step action slot (action 0-7 skill, 8 nuke)
# source 4d6290ddee3da481
# won at step 2794 with 137 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
359 4 0
889 7 0
1268 6 0
1317 2 1
