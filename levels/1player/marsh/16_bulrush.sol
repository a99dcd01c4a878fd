# Solution of "Bulrush": step action slot (action 0-7 skill, 8 nuke)
# source 4c1604bf085a7bfd
# won at step 3036 with 123 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
374 4 0
874 6 0
1480 7 0
1540 2 1
