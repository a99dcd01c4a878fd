# Solution of "Frog pond": step action slot (action 0-7 skill, 8 nuke)
# source 9ef82ab48842bb05
# won at step 2801 with 137 seconds left; ends at step 2830 with 135 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
118 3 1
502 6 0
1243 4 0
1305 2 1
