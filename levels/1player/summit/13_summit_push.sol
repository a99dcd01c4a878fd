# Solution of "Summit push": step action slot (action 0-7 skill, 8 nuke)
# source 650667442725e3c5
# won at step 2670 with 145 seconds left; ends at step 2799 with 137 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
251 4 0
588 4 0
1075 7 0
1480 2 1
1839 5 0
