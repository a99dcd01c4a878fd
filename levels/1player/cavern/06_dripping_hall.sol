# Solution of "Dripping hall": step action slot (action 0-7 skill, 8 nuke)
# source 0a4e6896fe478b7f
# won at step 2405 with 160 seconds left; ends at step 2548 with 152 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
323 7 0
619 7 0
1040 2 1
1444 5 0
